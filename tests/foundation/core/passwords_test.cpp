#include <QImage>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/pictures/Jpeg.h"
#include "foundation/core/security/ProcessIsle.h"
#include "tests/common/ProgramFolderFixture.h"

using namespace ProcessIsle;

TEST(Passwords, StoredAsHashesAndCheckedExactlyAsTyped)
{
    const QString stored = SIFREYI_KODLA("abc ", "KOVANLI", 1);
    EXPECT_FALSE(stored.contains("abc"));
    EXPECT_NE(stored, SIFREYI_KODLA("abc ", "KOVANLI", 1)) << "each hash has its own salt";
    EXPECT_EQ(SIFREYI_COZ(stored, "KOVANLI", 1), stored);
    const QList<std::pair<QString, bool>> typed = {{"abc ", true}, {"abc", false}, {"ABC ", false}, {"", false}};
    for (const auto& [text, accepted] : typed)
        EXPECT_EQ(SIFRE_DOGRULA(text, stored), accepted) << text.toStdString();
    EXPECT_FALSE(SIFRE_DOGRULA("", ""));
    EXPECT_FALSE(SIFRE_DOGRULA("abc", "abc")) << "a text that is no hash accepts nothing";
}

class DeliveredFiles : public ProgramFolderFixture {};

TEST_F(DeliveredFiles, HoldTheLoginHashBanksWithLogosAndTheFirmName)
{
    Connection admin;
    admin.Open(connection_strings::administrator());
    Recordset row;
    row.Open("select * from ADMIN where admin_kod=?", admin, {"999"});
    ASSERT_FALSE(row.Eof());
    EXPECT_TRUE(SIFRE_DOGRULA(settings::kInitialLoginPassword, row.Text("admin_pass")));

    Connection definitions;
    definitions.Open(connection_strings::reader("\\tanimlar.mdb"));
    Recordset banks;
    banks.Open("select * from BANKALAR order by (banka_ad) ASC", definitions);
    int count = 0;
    for (; !banks.Eof(); banks.MoveNext(), ++count) {
        EXPECT_EQ(banks.Text("banka_durum"), "1");
        EXPECT_EQ(jpeg::decode(banks.Bytes("banka_logo")).size(), QSize(231, 78)) << banks.Text("banka_ad").toStdString();
    }
    EXPECT_GE(count, 20);

    Connection firm;
    firm.Open(connection_strings::reader("\\parola.mdb"));
    Recordset name;
    name.Open("select * from FIRMA_ADI", firm);
    EXPECT_FALSE(name.Text("firma").isEmpty());
}

TEST_F(DeliveredFiles, ARebuildRefreshesTheBlankCopiesButNeverAWorkingFile)
{
    sql("CEKLER.mdb", "insert into CEKLERIM (cek_no) values ('kept')");
    sql("tmp/CEKLER.mdb", "insert into CEKLERIM (cek_no) values ('stale')");
    delivered_databases::install(DELIVERED_DIR, folder());
    Connection working;
    working.Open("DBQ=" + file("CEKLER.mdb"));
    Recordset rows;
    rows.Open("select count(*) as n from CEKLERIM", working);
    EXPECT_EQ(rows.Text("n"), "1");
    Connection blank;
    blank.Open("DBQ=" + file("tmp/CEKLER.mdb"));
    Recordset none;
    none.Open("select count(*) as n from CEKLERIM", blank);
    EXPECT_EQ(none.Text("n"), "0");
}
