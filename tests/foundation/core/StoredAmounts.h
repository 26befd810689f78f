#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "foundation/core/formats/Conversions.h"
#include "foundation/core/sort/ColumnCompare.h"

// Amount texts as a cheque file may hold them: the amount box stores "#,##0.00",
// older or hand-edited rows other forms. Each with the hundredths it reads as
// (nothing for a text that is no amount) and the cell a list shows for it.
namespace stored_amounts {

struct Case {
    QString stored;
    std::optional<qint64> cents;
    QString shown;
};

inline const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        // The shown form, shown as stored.
        {"4.250,75", 425075, "4.250,75"},
        {"0,00", 0, "0,00"},
        {"0,05", 5, "0,05"},
        {"-1.234,56", -123456, "-1.234,56"},
        {"9.999.999.999.999.999,00", 999999999999999900, "9.999.999.999.999.999,00"},
        // Other forms of an amount, shown in the shown form.
        {"4250,75", 425075, "4.250,75"},
        {"1000000", 100000000, "1.000.000,00"},
        {"1.000", 100000, "1.000,00"},
        {"0.123,00", 12300, "123,00"},
        {"007,00", 700, "7,00"},
        {"-0,00", 0, "0,00"},
        {"-0", 0, "0,00"},
        {" 7 ", 700, "7,00"},
        {"\t7,00\n", 700, "7,00"},
        {"4.250,75 ", 425075, "4.250,75"},
        {"- 5", -500, "-5,00"},
        {"5,", 500, "5,00"},
        {"0,1", 10, "0,10"},
        {"12,345", 1235, "12,35"},
        {"-12,345", -1235, "-12,35"},
        {"1,995", 200, "2,00"},
        {"9999999999999999", 999999999999999900, "9.999.999.999.999.999,00"},
        {"1.234,56 TL", 123456, "1.234,56"},
        {"1.234,56TL", 123456, "1.234,56"},
        {" 250 TL ", 25000, "250,00"},
        // No amount: shown as stored, adding nothing.
        {"", std::nullopt, ""},
        {"   ", std::nullopt, "   "},
        {"abc", std::nullopt, "abc"},
        {"1.23,00", std::nullopt, "1.23,00"},
        {"1234.567,00", std::nullopt, "1234.567,00"},
        {"1.234.", std::nullopt, "1.234."},
        {"1,000.00", std::nullopt, "1,000.00"},
        {"5.00", std::nullopt, "5.00"},
        {",50", std::nullopt, ",50"},
        {"1,2,3", std::nullopt, "1,2,3"},
        {"+5,00", std::nullopt, "+5,00"},
        {"--5", std::nullopt, "--5"},
        {"10.000.000.000.000.000,00", std::nullopt, "10.000.000.000.000.000,00"},
        {"12345678901234567", std::nullopt, "12345678901234567"},
        {"TL 1.234,56", std::nullopt, "TL 1.234,56"},
        {"1.234,56 TL TL", std::nullopt, "1.234,56 TL TL"},
        {"1.234,56 tl", std::nullopt, "1.234,56 tl"},
        {"1.234,56 €", std::nullopt, "1.234,56 €"},
        {"\u00a05,00", std::nullopt, "\u00a05,00"},
        {"\uff15,00", std::nullopt, "\uff15,00"},
        {"05.03.2024", std::nullopt, "05.03.2024"},
    };
    return all;
}

// How a list's amount column sorts `cell` against other amounts: it must read
// the cell as `cents`. Amounts within half a lira compare equal (a half goes to
// the even neighbour, 0), so a reading equal to what lies 0,50 either side is
// exactly `cents`; a cell that is no amount goes below every amount.
inline void expectSortReads(const QString& cell, const std::optional<qint64>& cents)
{
    const qint64 at = cents.value_or(0);
    const QStringList column{cell, conversions::amountText(at - 50), conversions::amountText(at + 50)};
    const RowCompare compare = columnCompare(column, kNumber, false);
    if (cents) {
        EXPECT_EQ(compare(0, 1), 0) << cell.toStdString();
        EXPECT_EQ(compare(0, 2), 0) << cell.toStdString();
    } else {
        EXPECT_GT(compare(0, 1), 0) << cell.toStdString() << " goes below every amount";
        EXPECT_GT(compare(0, 2), 0) << cell.toStdString() << " goes below every amount";
    }
}

}  // namespace stored_amounts
