// What a person is told when a database file cannot be used: the cause in
// Turkish and the file, folder, link or disk truly at fault, never SQLite's own
// words. Each cause is met with real files.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/MountedDisk.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/ReadOnlyFolder.h"

namespace {

class FailureCausesTest : public ProgramFolderFixture {
protected:
    // The branch list as the windows read it.
    static QString readBranches()
    {
        return failureOf([] { column(readerOf("tanimlar.mdb"), "select * from SUBELER", "sube_ad"); });
    }

    // A cheque with a long description written through the data layer.
    static QString writeCheque()
    {
        return failureOf([] {
            database::ALAN_ADLARI[0] = "cek_aciklama";
            database::ALAN_DEGERLERI[0] = QString(200000, u'ç');
            database::ALAN_SAYISI = 1;
            database::VT_KAYIT_EKLE(program_folder::file("\\cekler.mdb"), "CEKLERIM", "", "", "");
        });
    }

    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }

    void setMode(const QString& path, mode_t mode) const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    // A program folder on a small disk of its own; empty when the test may not mount one.
    std::unique_ptr<MountedDisk> programFolderOnOwnDisk(qint64 bytes) const
    {
        auto disk = std::make_unique<MountedDisk>(QDir(folder()).filePath("disk"), bytes);
        if (!disk->mounted())
            return nullptr;
        for (const QString name : {"CEKLER.mdb", "tanimlar.mdb"})
            QFile::copy(file(name), QDir(disk->folder()).filePath(name));
        program_folder::setPath(disk->folder());
        return disk;
    }

    // A page in the middle of SUBELER's rows overwritten with what no page holds.
    void damageTheBranchTable() const
    {
        int pageSize = 0;
        int root = 0;
        {
            Connection connection;
            connection.Open(connection_string::forFile(file("tanimlar.mdb")));
            Recordset size;
            size.Open("pragma page_size", connection);
            pageSize = size.Field("page_size").toInt();
            size.Close();
            Recordset page;
            page.Open("select rootpage from sqlite_master where name = 'SUBELER'", connection);
            root = page.Field("rootpage").toInt();
        }
        ASSERT_GT(root, 1);
        QFile content(file("tanimlar.mdb"));
        ASSERT_TRUE(content.open(QIODevice::ReadWrite));
        ASSERT_TRUE(content.seek(qint64(root - 1) * pageSize));
        content.write(QByteArray(64, '\xff'));
    }
};

TEST_F(FailureCausesTest, EachCommonCauseIsSaidInTurkishNamingWhatIsAtFault)
{
    const QString cheques = file("CEKLER.mdb");
    const struct {
        const char* label;
        std::function<QString()> failure;
        QString expected;
    } cases[] = {
        {"another copy writes",
         [&] {
             Connection other;
             other.Open(connection_string::forFile(cheques));
             other.BeginTrans();
             return failureOf([&] {
                 Connection connection;
                 connection.Open(connection_strings::dataLayer(program_folder::file("\\cekler.mdb")));
                 sqlite3_busy_timeout(connection.handle(), 0);  // the wait runs out at once
                 connection.Execute("insert into CEKLERIM (cek_no) values ('1')");
             });
         },
         "VERİTABANI DOSYASI ŞU AN BAŞKA BİR İŞLEMDE KULLANILIYOR. LÜTFEN BİRAZ SONRA TEKRAR DENEYİN.\nDOSYA: CEKLER.mdb"},
        {"a table that is being read",
         [&] {
             Connection connection;
             connection.Open(connection_strings::reader("\\tanimlar.mdb"));
             Recordset rows;
             rows.Open("select * from SUBELER", connection);
             return failureOf([&] { connection.Execute("drop table SUBELER"); });
         },
         "VERİTABANI DOSYASI ŞU AN BAŞKA BİR İŞLEMDE KULLANILIYOR. LÜTFEN BİRAZ SONRA TEKRAR DENEYİN.\n"
         "DOSYA: tanimlar.mdb"},
        {"a read-only file",
         [&] {
             setMode(folder(), 0777);
             setMode(cheques, 0444);
             ActingAsUser user;
             return writeCheque();
         },
         "VERİTABANI DOSYASINA YAZILAMADI: DOSYA YALNIZCA OKUNABİLİR.\nDOSYA: CEKLER.mdb"},
        {"a file deleted while it is open",
         [&] {
             Connection connection;
             connection.Open(connection_strings::dataLayer(program_folder::file("\\cekler.mdb")));
             QFile::remove(cheques);
             return failureOf([&] { connection.Execute("insert into CEKLERIM (cek_no) values ('1')"); });
         },
         "VERİTABANI DOSYASI AÇIKKEN TAŞINDI YA DA SİLİNDİ: KAYIT YAPILAMADI.\nDOSYA: CEKLER.mdb"},
        {"a file that may not be opened",
         [&] {
             setMode(folder(), 0777);
             setMode(file("tanimlar.mdb"), 0);
             ActingAsUser user;
             return readBranches();
         },
         "VERİTABANI DOSYASINI AÇMA İZNİ YOK.\nDOSYA: tanimlar.mdb"},
        {"a folder that may not be entered",
         [&] {
             setMode(folder(), 0);
             ActingAsUser user;
             return readBranches();
         },
         "VERİTABANI DOSYASININ KLASÖRÜNE GİRME İZNİ YOK.\nKLASÖR: " + native(folder())},
        {"text instead of a database",
         [&] {
             QFile text(cheques);
             text.open(QIODevice::WriteOnly | QIODevice::Truncate);
             text.write(QByteArray(4096, 'x'));
             text.close();
             return writeCheque();
         },
         "VERİTABANI DOSYASI OKUNAMADI: DOSYA BOZUK YA DA BİR VERİTABANI DEĞİL.\nDOSYA: CEKLER.mdb"},
        {"a damaged page",
         [&] {
             damageTheBranchTable();
             return readBranches();
         },
         "VERİTABANI DOSYASI BOZUK: BİR BÖLÜMÜ OKUNAMADI.\nDOSYA: tanimlar.mdb"},
        {"a folder in the file's place",
         [&] {
             QFile::remove(cheques);
             QDir().mkpath(cheques);
             return writeCheque();
         },
         "VERİTABANI DOSYASININ YERİNDE BİR KLASÖR VAR.\nKLASÖR: " + native(cheques)},
        {"a link to a file that is not there",
         [&] {
             QFile::remove(cheques);
             QFile::link(QDir(folder()).filePath("disk/CEKLER.mdb"), cheques);
             return writeCheque();
         },
         "VERİTABANI DOSYASI BİR KISAYOL; GÖSTERDİĞİ DOSYA YOK.\nKISAYOL: " + native(cheques) +
             "\nGÖSTERDİĞİ: " + native(QDir(folder()).filePath("disk/CEKLER.mdb"))},
        {"a file that may not grow",
         [&] {
             QProcess writer;
             writer.start(LIMITED_WRITER, {folder(), QString::number(QFileInfo(cheques).size())});
             writer.waitForFinished(60000);
             return QString::fromUtf8(writer.readAllStandardOutput());
         },
         "VERİTABANI DOSYASI OKUNURKEN YA DA YAZILIRKEN BİR HATA OLUŞTU.\nDOSYA: CEKLER.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString text = c.failure();
        EXPECT_EQ(text, c.expected);
        // Nothing of SQLite's English (its messages are in lower case).
        EXPECT_FALSE(text.contains(QRegularExpression("[a-z]{3,} [a-z]{2,}"))) << text.toStdString();
        setMode(folder(), 0700);
        for (const QString name : {"CEKLER.mdb", "tanimlar.mdb"}) {
            QFile::remove(file(name));
            QDir(file(name)).removeRecursively();
        }
        delivered_databases::install(DELIVERED_DIR, folder());
    }
}

TEST_F(FailureCausesTest, AFullOrReadOnlyDiskIsNamed)
{
    {
        const auto disk = programFolderOnOwnDisk(1 << 20);
        if (!disk)
            GTEST_SKIP() << "no disk of its own can be mounted here (that needs root)";
        disk->fill();
        EXPECT_EQ(writeCheque(), "DİSKTE YER KALMADI: KAYIT YAPILAMADI.\nDİSK: " + native(disk->folder()) +
                                     "\nDOSYA: CEKLER.mdb");
        program_folder::setPath(folder());
    }
    {
        const auto disk = programFolderOnOwnDisk(1 << 20);
        ASSERT_TRUE(disk && disk->makeReadOnly());
        EXPECT_EQ(readBranches(), "no error");
        EXPECT_EQ(writeCheque(), "VERİTABANI DOSYASINA YAZILAMADI: DOSYANIN BULUNDUĞU DİSK YALNIZCA OKUNABİLİR.\nDİSK: " +
                                     native(disk->folder()) + "\nDOSYA: CEKLER.mdb");
        program_folder::setPath(folder());
    }
}

// The start puts a blank copy in place of a missing file, never in place of a
// folder or a link that someone put there: it says what is in the way.
TEST_F(FailureCausesTest, TheStartRestoresNoBlankCopyOverAFolderOrALink)
{
    const QString cheques = file("CEKLER.mdb");
    const QString target = QDir(folder()).filePath("baska-disk/CEKLER.mdb");
    QFile::remove(cheques);
    QDir().mkpath(cheques);
    EXPECT_EQ(failureOf([] { module_ana::VERITABANLARINI_KONTROL_ET(); }),
              "VERİTABANI DOSYASININ YERİNDE BİR KLASÖR VAR.\nKLASÖR: " + native(cheques));
    EXPECT_TRUE(QFileInfo(cheques).isDir());

    QDir(cheques).removeRecursively();
    ASSERT_TRUE(QFile::link(target, cheques));
    EXPECT_EQ(failureOf([] { module_ana::VERITABANLARINI_KONTROL_ET(); }),
              "VERİTABANI DOSYASI BİR KISAYOL; GÖSTERDİĞİ DOSYA YOK.\nKISAYOL: " + native(cheques) +
                  "\nGÖSTERDİĞİ: " + native(target));
    EXPECT_TRUE(QFileInfo(cheques).isSymLink());
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
