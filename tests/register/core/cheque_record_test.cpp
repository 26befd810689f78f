/*
 * Checks two cheque_record helpers: finding a user's id by list position with a fallback on the
 * name, and the form a typed cheque takes when stored.
 */
#include <gtest/gtest.h>

#include "foundation/core/cache/module_ana.h"
#include "register/core/ChequeRecord.h"
#include "tests/common/QStringPrinter.h"

namespace {

TEST(ChequeRecordTest, UserIdFollowsThePositionAndFallsBackOnTheName)
{
    module_ana::KULLANICI_IDLERI = {"7", "3", "9"};
    module_ana::KULLANICI_ADLARI = {"AHMET", "CAN", "ZEYNEP"};
    module_ana::KULLANICI_SAYISI = 3;
    struct Case {
        int position;
        QString name;
        QString id;
    };
    // Position 1 holds CAN, so ZEYNEP falls back on her name and gets 9; positions 5 and -1 lie
    // outside the three users; an unknown name gives an empty id.
    const Case cases[] = {{0, "AHMET", "7"}, {2, "ZEYNEP", "9"}, {1, "ZEYNEP", "9"}, {5, "CAN", "3"},
                          {-1, "AHMET", "7"}, {1, "YOK", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(cheque_record::userIdAt(c.position, c.name), c.id) << c.position << c.name.toStdString();
    module_ana::KULLANICI_SAYISI = 0;
}

TEST(ChequeRecordTest, StoredFormKeepsTheAmountCompleteAndNamesInUpperCase)
{
    cheque_record::Cheque typed;
    typed.tutar = "1234,5";
    typed.sahibi = " şule ıŞık ";
    typed.sube = "istinye";
    typed.hesapno = "tr 1 ";
    // The amount "1234,5" is stored as "1.234,50"; names go to Turkish upper case (i to İ, ı to
    // I), spaces kept; the account number is left as typed.
    const cheque_record::Cheque stored = cheque_record::stored(typed);
    EXPECT_EQ(stored.tutar, "1.234,50");
    EXPECT_EQ(stored.sahibi, " ŞULE IŞIK ");
    EXPECT_EQ(stored.sube, "İSTİNYE");
    EXPECT_EQ(stored.hesapno, "tr 1 ");
}

}  // namespace
