#include <QFile>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/access/SqliteError.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Schema.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/ReadOnlyFolder.h"

namespace {

class AccessTest : public ProgramFolderFixture {
protected:
    static QString readBranches()
    {
        return failureOf(
            [] { column(connection_strings::reader("\\tanimlar.mdb"), "select * from SUBELER", "sube_ad"); });
    }

    static QString addBranch()
    {
        return failureOf([] {
            database::ALAN_ADLARI[0] = "sube_ad";
            database::ALAN_DEGERLERI[0] = "YENİ";
            database::ALAN_SAYISI = 1;
            database::VT_KAYIT_EKLE(program_folder::path() + "\\tanimlar.mdb", "SUBELER", "", "", "");
        });
    }
};

TEST_F(AccessTest, FileNamesMatchWithoutRegardToCase)
{
    Connection writer;
    writer.Open(connection_strings::dataLayer(program_folder::path() + "\\cekler.mdb"));
    writer.Execute("insert into CEKLERIM (cek_no) values (?)", {"A-1"});
    writer.Close();
    EXPECT_EQ(column(connection_strings::reader("\\CEKLER.mdb"), "select * from CEKLERIM", "cek_no"),
              QStringList{"A-1"});
}

TEST_F(AccessTest, IdsMatchTheirTextForm)
{
    sql("CEKLER.mdb", "insert into CEKLERIM (cek_id, cek_no) values (7, 'yedi')");
    EXPECT_EQ(column(connection_strings::reader("\\CEKLER.mdb"), "select * from CEKLERIM where cek_id=?", "cek_no",
                     {QString("7")}),
              QStringList{"yedi"});
    EXPECT_EQ(column(connection_strings::reader("\\CEKLER.mdb"), "select * from CEKLERIM", "cek_id"),
              QStringList{"7"});
}

TEST_F(AccessTest, DueDatesOrderAsDatesAndAmountsReadAsNumbers)
{
    for (const char* due : {"05.03.2024", "28.02.2024", "01.12.2023", "10.03.2024"})
        sql("CEKLER.mdb", "insert into CEKLERIM (cek_vade, cek_tutar) values (?, '4.250,75')", {QString(due)});
    const QString reader = connection_strings::reader("\\CEKLER.mdb");
    EXPECT_EQ(column(reader, "select * from CEKLERIM order by cdate(mid(cek_vade,1,10)) DESC", "cek_vade"),
              (QStringList{"10.03.2024", "05.03.2024", "28.02.2024", "01.12.2023"}));
    EXPECT_EQ(column(reader, "select * from CEKLERIM where cek_vade_sira between ? and ? order by cek_vade_sira",
                     "cek_vade", {"20240228", "20240305"}),
              (QStringList{"28.02.2024", "05.03.2024"}));
    EXPECT_EQ(column(reader, "select sum(cdbl(cek_tutar)) as toplam from CEKLERIM", "toplam"), QStringList{"17003.0"});
}

TEST_F(AccessTest, FailuresCarryATurkishTextAndTheStatement)
{
    QFile::remove(file("parola.mdb"));
    QFile junk(file("user.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    const auto textOf = [](const auto& action) {
        try {
            action();
        } catch (const DataError& error) {
            return error.text() + "|" + error.statement();
        }
        return QString("no error");
    };
    Connection connection;
    EXPECT_TRUE(textOf([&] { connection.Open(connection_strings::reader("\\parola.mdb")); })
                    .startsWith("VERİTABANI DOSYASI BULUNAMADI: parola.mdb"));
    EXPECT_TRUE(textOf([&] { connection.Open(connection_strings::administrator()); })
                    .startsWith("VERİTABANI DOSYASI OKUNAMADI"));
    EXPECT_EQ(connection.State(), Connection::adStateClosed);

    connection.Open(connection_strings::reader("\\tanimlar.mdb"));
    const QString failed = textOf([&] { connection.Execute("insert into YOK (a) values (?)", {"x"}); });
    EXPECT_TRUE(failed.startsWith("VERİTABANI İŞLEMİ YAPILAMADI.")) << failed.toStdString();
    EXPECT_TRUE(failed.endsWith("|insert into YOK (a) values (?)"));
    Recordset rows;
    rows.Open("select * from SUBELER", connection);
    EXPECT_TRUE(textOf([&] { rows.Text("yok_alan"); }).startsWith("VERİTABANINDA BU ALAN YOK: yok_alan"));
}

TEST_F(AccessTest, AFailedTransactionLeavesNoRow)
{
    Connection connection;
    connection.Open(connection_strings::statement());
    connection.BeginTrans();
    connection.Execute("insert into TABLO_GLR (S1) values (?)", {"bir"});
    EXPECT_THROW(connection.Execute("insert into TABLO_GLR (S99) values (?)", {"iki"}), DataError);
    connection.RollbackTrans();
    connection.Close();
    EXPECT_TRUE(column(connection_strings::statement(), "select * from TABLO_GLR", "S1").isEmpty());
}

TEST_F(AccessTest, ABrokenFileIsNamedAndSaidToBeEmptyOrDamaged)
{
    const struct {
        const char* label;
        QByteArray content;
        QString expected;
    } cases[] = {
        {"0 bytes", {}, "VERİTABANI DOSYASI BOŞ YA DA BOZUK: İÇİNDE HİÇ TABLO YOK.\nDOSYA: tanimlar.mdb"},
        {"1 byte", "x", "VERİTABANI DOSYASI BOŞ YA DA BOZUK: İÇİNDE HİÇ TABLO YOK.\nDOSYA: tanimlar.mdb"},
        {"text", QByteArray(4096, 'x'),
         "VERİTABANI DOSYASI OKUNAMADI: DOSYA BOZUK YA DA BİR VERİTABANI DEĞİL.\nDOSYA: tanimlar.mdb"},
        {"another database", {},
         "VERİTABANI DOSYASI BOZUK YA DA ESKİ: İÇİNDE SUBELER TABLOSU YOK.\nDOSYA: tanimlar.mdb"},
    };
    for (const auto& c : cases) {
        QFile broken(file("tanimlar.mdb"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(c.content);
        broken.close();
        if (QByteArray(c.label) == "another database")
            sql("tanimlar.mdb", "create table NOTLAR (metin text)");
        for (const QString& text : {readBranches(), addBranch()}) {
            EXPECT_TRUE(text.startsWith(c.expected)) << c.label << ": " << text.toStdString();
            EXPECT_FALSE(text.contains("no such table")) << c.label << ": " << text.toStdString();
        }
    }
}

// The access layer knows no table of the program: the files' declaration tells
// it that a missing table of its own means a damaged or old file.
TEST_F(AccessTest, WhatAMissingTableMeansIsHandedInByWhoeverDeclaresTheFiles)
{
    sql("tanimlar.mdb", "drop table SUBELER");
    sqlite_error::setMissingTableWording({});
    EXPECT_EQ(readBranches(), "VERİTABANI İŞLEMİ YAPILAMADI.\nVERİTABANI DOSYASINDA SUBELER TABLOSU YOK.\n"
                              "DOSYA: tanimlar.mdb");
    schema::explainMissingTables();
    EXPECT_EQ(readBranches(), "VERİTABANI DOSYASI BOZUK YA DA ESKİ: İÇİNDE SUBELER TABLOSU YOK.\nDOSYA: tanimlar.mdb");
    Connection connection;
    connection.Open(readerOf("tanimlar.mdb"));
    EXPECT_EQ(failureOf([&] { connection.Execute("select yok_alan from USERS"); }),
              "VERİTABANI İŞLEMİ YAPILAMADI.\nVERİTABANI DOSYASINDA yok_alan ALANI YOK.\nDOSYA: tanimlar.mdb");
    EXPECT_EQ(failureOf([&] { connection.Execute("insert into NOTLAR (metin) values (1)"); }),
              "VERİTABANI İŞLEMİ YAPILAMADI.\nVERİTABANI DOSYASINDA NOTLAR TABLOSU YOK.\nDOSYA: tanimlar.mdb");
}

TEST_F(AccessTest, AFolderThatCannotBeWrittenIsNamedInsteadOfTheFile)
{
    ReadOnlyFolder readOnly(folder());
    EXPECT_EQ(readBranches(), "no error");
    EXPECT_EQ(addBranch(), "VERİTABANI DOSYASININ KLASÖRÜNE YAZILAMADI: KLASÖR YALNIZCA OKUNABİLİR.\nKLASÖR: " +
                               QDir::toNativeSeparators(folder()) + "\nDOSYA: tanimlar.mdb");
}

TEST_F(AccessTest, EveryConnectionStringFindsItsFileWhateverTheFolderIsCalled)
{
    const QString odd = QDir(folder()).filePath(kOddFolderName);
    ASSERT_TRUE(QDir().mkpath(odd));
    delivered_databases::install(DELIVERED_DIR, odd);
    program_folder::setPath(odd);

    EXPECT_FALSE(column(connection_strings::reader("\\tanimlar.mdb"), "select * from BANKALAR", "banka_ad").isEmpty());
    EXPECT_EQ(column(connection_strings::reader("\\parola.mdb"), "select * from FIRMA_ADI", "firma").size(), 1);
    EXPECT_EQ(column(connection_strings::administrator(), "select * from ADMIN", "admin_kod"), QStringList{"999"});
    EXPECT_EQ(addBranch(), "no error");
    EXPECT_EQ(column(connection_strings::dataLayer(program_folder::path() + "\\tanimlar.mdb"),
                     "select * from SUBELER where sube_ad = ?", "sube_ad", {"YENİ"}),
              QStringList{"YENİ"});
    Connection statement;
    statement.Open(connection_strings::statement());
    EXPECT_EQ(QFileInfo(statement.fileName()).absolutePath(), QFileInfo(odd).absoluteFilePath());
    for (const QString& path : {odd + "/FRData.mdb", QString("/yol/düz.mdb")}) {
        EXPECT_EQ(connection_string::databasePath("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                                  connection_string::oleDbValue(path) + ";Persist Security Info=False"),
                  path);
        EXPECT_EQ(connection_string::databasePath("Driver={x}; " + connection_string::forFile(path) + ";password=''"),
                  path);
    }
}

// The forms a connection string gives its path in, quoted and not.
TEST_F(AccessTest, TheDatabasePathIsReadFromEveryFormOfConnectionString)
{
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {"Driver={Microsoft Access Driver (*.mdb)}; DBQ=/a/b.mdb;password='1'", "/a/b.mdb"},
        {"Driver={Microsoft Access Driver (*.mdb)};password=x;DBQ=C:\\a\\b.mdb", "C:/a/b.mdb"},
        {"dbq = {/a;b/c}}d{.mdb} ;password=''", "/a;b/c}d{.mdb"},
        {"Provider=P;Data Source=\"/a \"\"b\"\"/c.mdb\";Persist Security Info=False", "/a \"b\"/c.mdb"},
        {"Data Source='/a;b/c.mdb'", "/a;b/c.mdb"},
        {"Data Source=\"/a/b.mdb\"", "/a/b.mdb"},
        {"Provider=P;Persist Security Info=False", ""},
        {"DBQ=", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(connection_string::databasePath(c.text), QString(c.path)) << c.text;
}

}  // namespace
