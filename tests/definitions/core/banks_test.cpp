/*
 * Checks the banks module's row tags and its add rollback. splitTag recovers the id and status
 * that rowTag joined, and isDeletable is false for status 1 but true for 0, 2, an empty status or
 * a bare id. A bank add that throws while storing its logo must leave no BANKALAR row.
 */
#include <QImage>

#include "definitions/core/Banks.h"
#include "foundation/core/access/DataError.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"

namespace {

class BanksTest : public ProgramFolderFixture {
protected:
    static QStringList storedNamed(const QString& name)
    {
        return column(readerOf("tanimlar.mdb"), "select banka_ad from BANKALAR where banka_ad=?", "banka_ad", {name});
    }
};

TEST(BankTags, SplitIntoIdAndStatus)
{
    // rowTag uses only the first two fields; "KUZEY" does not appear in the tag.
    const banks::TagPieces pieces = banks::splitTag(banks::rowTag({"12", "0", "KUZEY"}));
    EXPECT_EQ(banks::rowTag({"12", "0", "KUZEY"}), "12/##/0/##/");
    EXPECT_EQ(pieces.id, "12");
    EXPECT_EQ(pieces.durum, "0");
    EXPECT_FALSE(banks::isDeletable(banks::splitTag("3/##/1/##/")));
    for (const QString tag : {"4/##/0/##/", "5/##/2/##/", "6/##//##/", "7"})
        EXPECT_TRUE(banks::isDeletable(banks::splitTag(tag))) << tag.toStdString();
}

TEST_F(BanksTest, AnAddWhoseLogoCannotBeStoredLeavesNoRow)
{
    const qsizetype before = banks::load().size();
    // An empty QImage makes the add throw DataError; the unchanged count and the name lookup show
    // the row was not kept.
    EXPECT_THROW(banks::add("YARIM", QImage()), DataError);
    EXPECT_EQ(banks::load().size(), before);
    EXPECT_TRUE(storedNamed("YARIM").isEmpty());
}

}  // namespace
