#include <QFile>
#include <QFileInfo>

#include "foundation/core/access/DataError.h"
#include "foundation/core/cache/BranchLearning.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/security/ProcessIsle.h"
#include "tests/common/ProgramFolderFixture.h"

using namespace module_ana;

namespace {

class CacheTest : public ProgramFolderFixture {
protected:
    QString complete(QString typed) { return SUBE_TAMAMLA(typed); }
};

TEST_F(CacheTest, BranchCompletionTakesTheLastMatchInNameOrder)
{
    setBranches({"KARTAL", "KADIKÖY MODA", "KADIKÖY", "ÇANKAYA", "CADDE"});
    EXPECT_EQ(SUBE_ADLARI.mid(0, SUBE_SAYISI), (QStringList{"CADDE", "ÇANKAYA", "KADIKÖY", "KADIKÖY MODA", "KARTAL"}));
    const QList<std::pair<QString, QString>> cases = {
        {"kA", "RTAL"},       {"k", "ARTAL"},  {"K", "ARTAL"},        {"kadıköy", " MODA"},
        {"kadıköy moda", ""}, {"x", ""},       {"", ""},              {"ç", "ANKAYA"},
        {"c", "ADDE"},        {"KADIKÖY MODAX", ""}};
    for (const auto& [typed, completion] : cases)
        EXPECT_EQ(complete(typed), completion) << typed.toStdString();

    QString typed = "kadı";
    SUBE_TAMAMLA(typed);
    EXPECT_EQ(typed, "kadI") << "the typed text keeps the letter replacements";
}

// The files declare their names with SQLite's own collation; the caches still
// list them as a Turkish reader expects.
TEST_F(CacheTest, EveryCacheListsItsNamesInTurkishOrder)
{
    const QStringList stored{"ZEYTİN",  "İSTASYON", "ÖDEMİŞ", "IĞDIR", "ÇARŞI",
                             "ODUNLUK", "CADDE",    "cadde",  "ŞİŞLİ", "SU"};
    const QStringList turkish{"cadde",   "CADDE",  "ÇARŞI", "IĞDIR", "İSTASYON",
                              "ODUNLUK", "ÖDEMİŞ", "SU",    "ŞİŞLİ", "ZEYTİN"};
    sql("tanimlar.mdb", "delete from USERS");
    sql("tanimlar.mdb", "delete from CEK_DURUM");
    for (const QString& name : stored) {
        sql("tanimlar.mdb", "insert into USERS (user_ad, user_pass) values (?, '')", {name});
        sql("tanimlar.mdb", "insert into CEK_DURUM (durum_ad, durum_renk) values (?, ?)", {name, name.size()});
    }
    setBranches(stored);
    KULLANICILARI_YUKLE();
    DURUMLARI_YUKLE();
    EXPECT_EQ(SUBE_ADLARI.mid(0, SUBE_SAYISI), turkish);
    EXPECT_EQ(KULLANICI_ADLARI.mid(0, KULLANICI_SAYISI), turkish);
    EXPECT_EQ(DURUM_ADLARI.mid(0, DURUM_SAYISI), turkish);
    // The other fields travel with their name.
    EXPECT_EQ(KULLANICI_IDLERI.at(KULLANICI_ADLARI.indexOf("ÇARŞI")), QString::number(stored.indexOf("ÇARŞI") + 1));
    EXPECT_EQ(DURUM_RENKLERI.at(DURUM_ADLARI.indexOf("ODUNLUK")), "7");
}

TEST_F(CacheTest, AfterTheOnlyBranchIsGoneNothingCompletes)
{
    setBranches({"MERKEZ"});
    EXPECT_EQ(complete("m"), "ERKEZ");
    setBranches({});
    EXPECT_EQ(SUBE_SAYISI, 0);
    EXPECT_EQ(complete("m"), "");
}

TEST_F(CacheTest, BranchIsLearntOnlyWhenTheCacheLacksIt)
{
    setBranches({"MERKEZ", "ÇARŞI"});
    struct Case {
        QString box;
        bool added;
        QString storedAs;
    };
    const QList<Case> cases = {{"kadıköy", true, "KADIKÖY"},  {"KADIKÖY", false, "KADIKÖY"},
                               {"merkez", false, "MERKEZ"},   {"çarşı'", false, "ÇARŞI"},
                               {"", true, ""},                {"", false, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(learnBranch(c.box), c.added) << c.box.toStdString();
        EXPECT_EQ(branchRows(c.storedAs), 1) << c.box.toStdString();
        EXPECT_TRUE(SUBE_ADLARI.mid(0, SUBE_SAYISI).contains(c.storedAs)) << "the cache is reloaded";
    }
}

TEST_F(CacheTest, UsersKeepTheirStoredPasswordsAndStatusesLoadInNameOrder)
{
    sql("tanimlar.mdb", "insert into USERS (user_ad, user_pass) values ('AYŞE', ?), ('ALİ', ?)",
        {ProcessIsle::SIFREYI_KODLA("abc  ", "KOVANLI", 1), ProcessIsle::SIFREYI_KODLA("x", "KOVANLI", 1)});
    KULLANICILARI_YUKLE();
    ASSERT_EQ(KULLANICI_SAYISI, 2);
    EXPECT_EQ(KULLANICI_ADLARI.mid(0, 2), (QStringList{"ALİ", "AYŞE"}));
    EXPECT_TRUE(ProcessIsle::SIFRE_DOGRULA("abc  ", KULLANICI_SIFRELERI[1]));
    EXPECT_FALSE(ProcessIsle::SIFRE_DOGRULA("abc", KULLANICI_SIFRELERI[1]));

    DURUMLARI_YUKLE();
    EXPECT_GT(DURUM_SAYISI, 0);
    sql("tanimlar.mdb", "delete from CEK_DURUM");
    DURUMLARI_YUKLE();
    EXPECT_EQ(DURUM_SAYISI, 0);
}

TEST_F(CacheTest, RestoreCopiesOnlyWhatIsMissingUnderTheNameLookedFor)
{
    const QDateTime before = QFileInfo(file("tanimlar.mdb")).lastModified();
    QFile::remove(file("CEKLER.mdb"));
    VERITABANLARINI_KONTROL_ET();
    EXPECT_TRUE(QFileInfo(file("CEKLER.mdb")).isFile());
    EXPECT_EQ(QFileInfo(file("tanimlar.mdb")).lastModified(), before);

    // A file present in another letter case counts as present.
    QFile::rename(file("firmalar.mdb"), file("FIRMALAR.MDB"));
    VERITABANLARINI_KONTROL_ET();
    EXPECT_FALSE(QFile::exists(file("firmalar.mdb")));

    QFile::remove(file("tanimlar.mdb"));
    QFile::remove(file("tmp/tanimlar.mdb"));
    EXPECT_THROW(VERITABANLARINI_KONTROL_ET(), DataError);
}

}  // namespace
