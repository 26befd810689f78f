// Every reading of a stored amount or due date is one reading: what a list adds
// to its total and shows in its cell, what its ticked total and its column sort
// read back from that cell, and what the statements' cdbl, cdate and the due-date
// key the database keeps for a range read from the stored text.
#include <QDate>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/sort/ColumnCompare.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/foundation/core/StoredAmounts.h"

namespace {

class StoredForms : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        connection.Open(QStringLiteral("DBQ=") + file(QStringLiteral("CEKLER.mdb")));
    }

    // One value a statement gives for one bound text; null stays null.
    QVariant selected(const QString& expression, const QString& text)
    {
        Recordset row;
        row.Open(QStringLiteral("select %1 as v").arg(expression), connection, {text});
        return row.Field(QStringLiteral("v"));
    }

    Connection connection;
};

TEST_F(StoredForms, EveryReadingOfAStoredAmountAgrees)
{
    for (const stored_amounts::Case& c : stored_amounts::cases()) {
        SCOPED_TRACE(c.stored.toStdString());
        const QByteArray stored = c.stored.toUtf8();
        QByteArray spare;
        const conversions::ListedAmount listed = conversions::listedAmount(stored, spare);
        const QString cell = QString::fromUtf8(listed.cell);
        // The list's total adds what the list reads; its cell shows it.
        EXPECT_EQ(listed.cents, c.cents);
        EXPECT_EQ(cell, c.shown);
        // A cell already in the shown form is the stored bytes themselves.
        if (c.shown == c.stored)
            EXPECT_EQ(listed.cell.data(), stored.constData());
        // The ticked total and the sort read the cell; the cheque window and
        // the statements (cdbl) read the stored text.
        EXPECT_EQ(conversions::centsFromText(cell), c.cents);
        stored_amounts::expectSortReads(cell, c.cents);
        EXPECT_EQ(conversions::centsFromText(c.stored), c.cents);
        const QVariant cdbl = selected(QStringLiteral("cdbl(?)"), c.stored);
        if (c.cents)
            EXPECT_EQ(cdbl.toDouble(), double(*c.cents) / 100.0);
        else
            EXPECT_TRUE(cdbl.isNull());
    }
}

TEST_F(StoredForms, EveryReadingOfAStoredDueDateAgrees)
{
    struct Case {
        QString stored;
        QDate date;  // invalid: the text states no date
    };
    const QDate march5(2024, 3, 5);
    const Case cases[] = {
        {"05.03.2024", march5},
        {"5.3.2024", march5},
        {"05.3.2024", march5},
        {"5.03.2024", march5},
        {" 5.3.2024", march5},
        {"\t5.3.2024", march5},
        {"  5.3.2024", march5},
        {"05/03/2024", march5},
        {"5/3.2024", march5},
        {"05.03.2024 10:42:07", march5},
        {"5.3.2024x", march5},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"01.01.0001", QDate(1, 1, 1)},
        {"29.02.2023", {}},
        {"31.04.2024", {}},
        {"00.03.2024", {}},
        {"05.13.2024", {}},
        {"05.00.2024", {}},
        {"05.03.0000", {}},
        {"05.03.24", {}},
        {"05.03.202", {}},
        {"2024-03-05", {}},
        {"123.03.2024", {}},
        {"05..03.2024", {}},
        {"05-03-2024", {}},
        {"   5.3.2024", {}},  // the year ends beyond the first ten characters
        {"\u00a05.3.2024", {}},
        {"\u0660\u0665.\u0660\u0663.\u0662\u0660\u0662\u0664", {}},
        {"", {}},
        {"abc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(conversions::dateFromText(c.stored), c.date);
        // The key a due-date range is looked up by, and cdate in a statement.
        connection.Execute(QStringLiteral("delete from CEKLERIM"));
        connection.Execute(QStringLiteral("insert into CEKLERIM (cek_vade) values (?)"), {c.stored});
        Recordset row;
        row.Open(QStringLiteral("select cek_vade_sira from CEKLERIM"), connection);
        EXPECT_EQ(row.Text(QStringLiteral("cek_vade_sira")), c.date.isValid() ? c.date.toString("yyyyMMdd") : QString());
        const QVariant cdate = selected(QStringLiteral("cdate(?)"), c.stored);
        if (c.date.isValid())
            EXPECT_EQ(cdate.toInt(), conversions::dayKey(c.date));
        else
            EXPECT_TRUE(cdate.isNull());
        // The due-date column's sort reads the whole cell as that day: the same
        // day compares equal, the next comes after it; no date goes before every date.
        const QDate at = c.date.isValid() ? c.date : march5;
        const RowCompare compare =
            columnCompare({c.stored, conversions::dateText(at), conversions::dateText(at.addDays(1))}, kDate, false);
        EXPECT_EQ(compare(0, 1) == 0, c.date.isValid());
        EXPECT_LT(compare(0, 2), 0);
    }
}

}  // namespace
