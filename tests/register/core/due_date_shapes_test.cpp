// Due dates stored in another shape than "dd.MM.yyyy" (written by hand, by an
// earlier version, or by another tool) are listed under the date they state.
#include <QDate>

#include "register/core/ChequeList.h"
#include "tests/register/core/ChequeFileFixture.h"

namespace {

class DueDateShapes : public ChequeFileFixture {
protected:
    static QStringList dates(const cheque_list::Listing& listing)
    {
        QStringList all;
        for (int row = 0; row < listing.rows.size(); ++row)
            all << listing.rows.text(row, cheque_list::Vade);
        return all;
    }

    static cheque_list::Filter between(const QDate& from, const QDate& to)
    {
        cheque_list::Filter filter;
        filter.from = from;
        filter.to = to;
        return filter;
    }
};

TEST_F(DueDateShapes, EachCheckIsListedUnderTheDateItsTextStates)
{
    const QStringList firstOfFebruary{"01.02.2024", " 1.2.2024",  "1.2.2024",
                                      "01/02/2024", "\t1.2.2024", "1.2.2024 10:00"};
    for (const QString& due :
         firstOfFebruary + QStringList{"31.01.2024", " 2.2.2024", "31.02.2024", "abc", "", "          1.2.2024"})
        addCheque({.due = due});

    const QDate first(2024, 2, 1);
    QStringList onTheFirst = dates(cheque_list::load(between(first, first)));
    onTheFirst.sort();
    QStringList expected = firstOfFebruary;
    expected.sort();
    EXPECT_EQ(onTheFirst, expected);
    // Latest due date first, whatever the shape; a text that states no date is left out.
    const QStringList all = dates(cheque_list::load(between(QDate(2000, 1, 1), QDate(2099, 12, 31))));
    EXPECT_EQ(all.size(), firstOfFebruary.size() + 2);
    EXPECT_EQ(all.first(), " 2.2.2024");
    EXPECT_EQ(all.last(), "31.01.2024");
}

TEST_F(DueDateShapes, TheReminderFindsAnOddlyWrittenDueDate)
{
    addCheque({.due = " 1.2.2024"});
    addCheque({.due = "\t3.2.2024"});
    addCheque({.due = "5/2/2024"});

    EXPECT_EQ(dates(cheque_list::dueWithinThreeDays(0, QDate(2024, 2, 1))), (QStringList{"\t3.2.2024", " 1.2.2024"}));
}

}  // namespace
