#include <gtest/gtest.h>

#include "foundation/core/formats/Conversions.h"

using namespace conversions;

TEST(Conversions, DatesBothWays)
{
    EXPECT_EQ(dateText(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(dateFromText("05.03.2024"), QDate(2024, 3, 5));
    EXPECT_EQ(dateFromText("5.3.2024 10:42:07"), QDate(2024, 3, 5));
    EXPECT_FALSE(dateFromText("31.02.2024").isValid());
    EXPECT_FALSE(dateFromText("").isValid());
    EXPECT_LT(dayKey(QDate(2023, 12, 31)), dayKey(QDate(2024, 1, 1)));
}

TEST(Conversions, AmountsBothWays)
{
    const QList<std::pair<qint64, QString>> shown = {
        {425075, "4.250,75"}, {0, "0,00"}, {5, "0,05"}, {100000000, "1.000.000,00"}, {-123456, "-1.234,56"}};
    for (const auto& [cents, text] : shown) {
        EXPECT_EQ(amountText(cents), text);
        EXPECT_EQ(centsFromText(text), cents) << text.toStdString();
    }
    const QList<std::pair<QString, std::optional<qint64>>> read = {
        {"4250,75", 425075}, {"4250", 425000}, {"12,5", 1250}, {"1,239", 124}, {" 7 ", 700},
        {"abc", std::nullopt}, {"1.23,00", std::nullopt}, {"1,2,3", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, cents] : read)
        EXPECT_EQ(centsFromText(text), cents) << text.toStdString();
    EXPECT_EQ(amountText(4250.75), "4.250,75");
}
