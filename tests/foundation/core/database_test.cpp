#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/access/Rows.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/ProgramFolder.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/RecordGone.h"
#include "tests/foundation/core/helpers/LogoPicture.h"

using namespace database;

namespace {

void fill(const QList<std::pair<QString, QString>>& fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        ALAN_ADLARI[i] = fields[i].first;
        ALAN_DEGERLERI[i] = fields[i].second;
    }
    ALAN_SAYISI = fields.size();
}

class DataLayerTest : public ProgramFolderFixture {
protected:
    QString tanimlar() const { return program_folder::path() + "\\tanimlar.mdb"; }
    QString cekler() const { return program_folder::path() + "\\cekler.mdb"; }

    // Reads one field of every row; the file follows from the table the statement names.
    QStringList read(const QString& statement, const QString& field, const QVariantList& values = {})
    {
        const QString name = statement.contains("CEKLERIM") ? "\\CEKLER.mdb" : "\\tanimlar.mdb";
        return column(connection_strings::reader(name), statement, field, values);
    }

    // Every name in the program folder, hidden ones too.
    QStringList entries() const
    {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
};

TEST(DataLayerStatements, ShapesOfInsertAndUpdate)
{
    fill({{"a", "x"}, {"b", "y"}, {"c", "z"}});
    ALAN_ADLARI[3] = "stale";
    ALAN_DEGERLERI[3] = "left by an earlier caller";
    const Statement insert = insertStatement("T", "", "");
    EXPECT_EQ(insert.text, "insert into T(a,b,c) values (?,?,?)");
    EXPECT_EQ(insert.values, (QVariantList{"x", "y", "z"}));
    const Statement update = updateStatement("T", "id", "5");
    EXPECT_EQ(update.text, "update T Set a=?,b=?,c=?  where id=?");
    EXPECT_EQ(update.values, (QVariantList{"x", "y", "z", "5"}));
    EXPECT_EQ(insertStatement("BANKALAR", "tarih_saat", "S").text,
              "insert into BANKALAR(a,b,c,tarih_saat) values (?,?,?,?)");

    // Through what a window read: the row changes only while it holds each value read, nulls included.
    Snapshot asRead;
    asRead.set("d", "old");
    asRead.set("e", QVariant());
    const Statement guarded = updateStatement("T", "id", "5", asRead);
    EXPECT_EQ(guarded.text, "update T Set a=?,b=?,c=?  where id=? and d is ? and e is ?");
    EXPECT_EQ(guarded.values, (QVariantList{"x", "y", "z", "5", "old", QVariant()}));
}

TEST(DataLayerStatements, StampCarriesPrefixTimeAndRandomPart)
{
    EXPECT_TRUE(QRegularExpression(R"(^14\.03\.2024 \d\d:\d\d:\d\d/##/\d{1,5}/##/$)")
                    .match(insertStamp("14.03.2024"))
                    .hasMatch());
}

TEST(DataLayerStatements, TurkishUpperCase)
{
    const QList<std::pair<QString, QString>> cases = {
        {"ğüşiöç", "ĞÜŞİÖÇ"}, {"ılık", "ILIK"}, {"KADIKÖY", "KADIKÖY"}, {"", ""}, {"iş bankası", "İŞ BANKASI"}};
    for (const auto& [typed, upper] : cases)
        EXPECT_EQ(TURKCE_BUYUK_HARF(typed), upper) << typed.toStdString();

    QString typed = "istanbul şişli";
    EXPECT_EQ(TURKCE_BUYUK_HARF(typed), "İSTANBUL ŞİŞLİ");
    EXPECT_EQ(typed, "İstanbul ŞİŞlİ");
}

TEST_F(DataLayerTest, InsertFiltersQuotesAndLineBreaksAndKeepsEmptyValues)
{
    fill({{"cek_no", "O'NEIL"}, {"cek_aciklama", "iki\r\nsatır"}, {"cek_sahibi", ""}});
    EXPECT_EQ(VT_KAYIT_EKLE(cekler(), "CEKLERIM", "", "", ""), "0");
    EXPECT_EQ(read("select * from CEKLERIM", "cek_no"), QStringList{"ONEIL"});
    EXPECT_EQ(read("select * from CEKLERIM", "cek_aciklama"), QStringList{"ikisatır"});
    EXPECT_EQ(read("select * from CEKLERIM where cek_sahibi=''", "cek_sahibi"), QStringList{""});
}

TEST_F(DataLayerTest, InsertIntoBanksReturnsTheNewIdAndTheLastStampedRowWins)
{
    fill({{"banka_ad", "YENİ BANKA"}, {"banka_durum", "0"}});
    const QString id = VT_KAYIT_EKLE(tanimlar(), "BANKALAR", "banka_id", "tarih_saat", "14.03.2024");
    EXPECT_EQ(read("select * from BANKALAR where banka_ad='YENİ BANKA'", "banka_id"), QStringList{id});

    sql("tanimlar.mdb", "insert into BANKALAR (banka_id, banka_ad, tarih_saat) values (900, 'A', 'S'), (901, 'B', 'S')");
    Connection connection;
    connection.Open(connection_strings::dataLayer(tanimlar()));
    EXPECT_EQ(idOfStampedRow(connection, "BANKALAR", "banka_id", "tarih_saat", "S"), "901");
    EXPECT_EQ(idOfStampedRow(connection, "BANKALAR", "banka_id", "tarih_saat", "none"), "0");
}

TEST_F(DataLayerTest, UpdateAndDeleteMatchKeysHoldingQuotes)
{
    fill({{"cek_no", "1"}, {"cek_sahibi", "O'NEIL"}});
    VT_KAYIT_EKLE(cekler(), "CEKLERIM", "", "", "");
    sql("CEKLER.mdb", "insert into CEKLERIM (cek_no, cek_sahibi) values ('2', ?)", {"D'ARCY"});

    fill({{"cek_no", "22"}});
    VT_KAYIT_GUNCELLE(cekler(), "CEKLERIM", "cek_sahibi", "D'ARCY");
    EXPECT_EQ(read("select * from CEKLERIM order by cek_id", "cek_no"), (QStringList{"1", "22"}));

    VT_KAYIT_SIL(cekler(), "CEKLERIM", "cek_sahibi", "D'ARCY");
    VT_KAYIT_SIL(cekler(), "CEKLERIM", "cek_id", "999");
    EXPECT_EQ(read("select * from CEKLERIM", "cek_sahibi"), QStringList{"ONEIL"});
}

TEST_F(DataLayerTest, LogoRoundTripLeavesTheFolderAsItWas)
{
    QImage logo(231, 78, QImage::Format_RGB32);
    logo.fill(QColor(200, 30, 30));
    const QStringList before = entries();

    VT_RESIM_KAYDET(tanimlar(), "BANKALAR", "banka_id", "1", "banka_logo", logo);
    EXPECT_EQ(entries(), before);
    const QImage back = VT_RESIM_YUKLE(tanimlar(), "BANKALAR", "banka_id", "1", "banka_logo");
    EXPECT_EQ(entries(), before);
    ASSERT_EQ(back.size(), logo.size());
    EXPECT_NEAR(QColor(back.pixel(100, 40)).red(), 200, 6);

    EXPECT_TRUE(VT_RESIM_YUKLE(tanimlar(), "BANKALAR", "banka_id", "4711", "banka_logo").isNull());
    EXPECT_THROW(VT_RESIM_KAYDET(tanimlar(), "BANKALAR", "banka_id", "4711", "banka_logo", logo), DataError);
    EXPECT_EQ(entries(), before);
}

// A record deleted by another copy while a window had it open: the change
// reaches no row, and the caller learns that nothing was saved.
TEST_F(DataLayerTest, AChangeToARecordThatIsGoneIsNoSave)
{
    fill({{"cek_no", "1"}, {"cek_user_id", "7"}});
    VT_KAYIT_EKLE(cekler(), "CEKLERIM", "", "", "");
    const QString id = read("select * from CEKLERIM", "cek_id").value(0);
    sql("CEKLER.mdb", "delete from CEKLERIM where cek_id=?", {id});

    fill({{"cek_no", "2"}});
    try {
        VT_KAYIT_GUNCELLE(cekler(), "CEKLERIM", "cek_id", id);
        ADD_FAILURE() << "the update of a row that is gone passed for saved";
    } catch (const DataError& error) {
        EXPECT_EQ(error.text(), kRecordGone);
        EXPECT_EQ(error.statement(), "update CEKLERIM Set cek_no=?  where cek_id=?");
    }
    EXPECT_TRUE(read("select * from CEKLERIM", "cek_id").isEmpty());
    EXPECT_EQ(failureOf([&] {
                  VT_RESIM_KAYDET(tanimlar(), "BANKALAR", "banka_id", "4711", "banka_logo", logo_picture::make(0, Qt::red));
              }),
              kRecordGone);

    // Rows that follow a record, such as a user's cheques, may be none at all.
    fill({{"cek_user_ad", "ALİ"}});
    EXPECT_EQ(updateEveryMatch(cekler(), "CEKLERIM", "cek_user_id", "7"), 0);
    fill({{"cek_no", "3"}, {"cek_user_id", "7"}});
    VT_KAYIT_EKLE(cekler(), "CEKLERIM", "", "", "");
    VT_KAYIT_EKLE(cekler(), "CEKLERIM", "", "", "");
    fill({{"cek_user_ad", "ALİ"}});
    EXPECT_EQ(updateEveryMatch(cekler(), "CEKLERIM", "cek_user_id", "7"), 2);
    EXPECT_EQ(read("select * from CEKLERIM", "cek_user_ad"), (QStringList{"ALİ", "ALİ"}));
}

// Two copies of the program on one folder, as two connections: a window of
// copy 2 read a cheque; its own saves go through one after another, each
// leaving what it wrote as what the window read. Then copy 1 stores a new
// status and a note: copy 2's next save through what its window read writes
// nothing and says so, whatever it would have written; once copy 1 deletes the
// cheque, the save says the record is gone.
TEST_F(DataLayerTest, ASaveThroughWhatItsWindowReadNeverWritesOverAnotherCopysChange)
{
    fill({{"cek_no", "A-1"}, {"cek_durum", "PORTFÖYDE"}, {"cek_aciklama", "ilk"}});
    VT_KAYIT_EKLE(cekler(), "CEKLERIM", "", "", "");
    const QString id = read("select * from CEKLERIM", "cek_id").value(0);
    sql("CEKLER.mdb", "update CEKLERIM set cek_hesapno=null where cek_id=?", {id});
    const QStringList columns{"cek_no", "cek_durum", "cek_aciklama", "cek_hesapno"};
    Snapshot asRead;
    forEachRow(connection_strings::reader("\\CEKLER.mdb"), "select * from CEKLERIM where cek_id=?", {id},
               [&](const Recordset& row) { asRead = Snapshot::of(row, columns); });
    ASSERT_EQ(asRead.value("cek_hesapno"), QVariant());
    const auto stored = [&] {
        QStringList values;
        for (const QString& column : columns)
            values << read("select * from CEKLERIM where cek_id=?", column, {id}).value(0);
        return values;
    };

    for (const QString number : {"A-2", "A-3"}) {
        fill({{"cek_no", number}, {"cek_aciklama", "ilk"}});
        VT_KAYIT_GUNCELLE(cekler(), "CEKLERIM", "cek_id", id, asRead);
        EXPECT_EQ(stored().value(0), number);
        EXPECT_EQ(asRead.value("cek_no"), number);
    }

    sql("CEKLER.mdb", "update CEKLERIM set cek_durum='TAHSİL EDİLDİ', cek_aciklama='ödendi' where cek_id=?", {id});
    fill({{"cek_no", "B-1"}, {"cek_durum", "PORTFÖYDE"}, {"cek_aciklama", "ilk"}});
    try {
        VT_KAYIT_GUNCELLE(cekler(), "CEKLERIM", "cek_id", id, asRead);
        ADD_FAILURE() << "another copy's change was written over";
    } catch (const RecordChanged& changed) {
        EXPECT_EQ(changed.text(), kRecordChanged);
        EXPECT_EQ(changed.statement(), "update CEKLERIM Set cek_no=?,cek_durum=?,cek_aciklama=?  where cek_id=? "
                                       "and cek_no is ? and cek_durum is ? and cek_aciklama is ? and cek_hesapno is ?");
    }
    EXPECT_EQ(stored(), (QStringList{"A-3", "TAHSİL EDİLDİ", "ödendi", ""}));
    EXPECT_EQ(asRead.value("cek_no"), "A-3") << "a save that wrote nothing leaves the window's record as it read it";

    sql("CEKLER.mdb", "delete from CEKLERIM where cek_id=?", {id});
    EXPECT_EQ(failureOf([&] { VT_KAYIT_GUNCELLE(cekler(), "CEKLERIM", "cek_id", id, asRead); }), kRecordGone);

    // A picture goes only into the row as it was read, too.
    Snapshot bankAsRead;
    bankAsRead.set("tarih_saat", "another copy's stamp");
    const QImage before = VT_RESIM_YUKLE(tanimlar(), "BANKALAR", "banka_id", "1", "banka_logo");
    EXPECT_EQ(failureOf([&] {
                  VT_RESIM_KAYDET(tanimlar(), "BANKALAR", "banka_id", "1", "banka_logo", logo_picture::make(0, Qt::red),
                                  bankAsRead);
              }),
              kRecordChanged);
    EXPECT_EQ(VT_RESIM_YUKLE(tanimlar(), "BANKALAR", "banka_id", "1", "banka_logo"), before);
}

// A file that happens to sit in the folder under the name a picture could
// pass through, here a link to a file elsewhere, is never written or removed.
TEST_F(DataLayerTest, LogosNeverPassThroughAFileInTheFolder)
{
    QTemporaryDir elsewhere;
    const QString precious = QDir(elsewhere.path()).filePath("precious.txt");
    QFile outside(precious);
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep me");
    outside.close();
    const QString link = file("gecici.jpg");
    ASSERT_TRUE(QFile::link(precious, link));

    const QImage logo = logo_picture::make(0, Qt::darkGreen);
    VT_RESIM_KAYDET(tanimlar(), "BANKALAR", "banka_id", "1", "banka_logo", logo);
    EXPECT_TRUE(logo_picture::sameLogo(VT_RESIM_YUKLE(tanimlar(), "BANKALAR", "banka_id", "1", "banka_logo"), logo));

    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), "keep me");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(DataLayerTest, JpegFailuresSayWhatTheEncoderSaid)
{
    const auto failure = [](const QImage& image, const QString& path) {
        try {
            JPEG_KAYDET(image, path, 80);
        } catch (const DataError& error) {
            return error.text();
        }
        return QString();
    };
    EXPECT_EQ(failure(QImage(), file("a.jpg")), "Cannot save the image. GDI+ Error:2");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(failure(image, file("no/such/folder/a.jpg")), "Cannot save the image. GDI+ Error:7");
    EXPECT_EQ(failure(image, file("a.jpg")), "");
}

// A picture store that fails half-way leaves the rows as they were.
TEST_F(DataLayerTest, RecordSetWritesAreKeptOnlyByClose)
{
    const auto write = [&](const QByteArray& bytes, bool close) {
        Connection connection;
        connection.Open(connection_strings::dataLayer(tanimlar()));
        Recordset rows;
        rows.Open("select banka_logo from BANKALAR where banka_id=?", connection, {"1"}, Recordset::adOpenKeyset,
                  Recordset::adLockOptimistic);
        rows.SetField("banka_logo", bytes);
        rows.Update();
        if (close)
            rows.Close();
    };
    write("kept", true);
    write("dropped", false);
    EXPECT_EQ(read("select * from BANKALAR where banka_id=1", "banka_logo"), QStringList{"kept"});

    Connection connection;
    connection.Open(connection_strings::dataLayer(tanimlar()));
    Recordset readOnly;
    readOnly.Open("select banka_logo from BANKALAR", connection);
    readOnly.SetField("banka_logo", "x");
    EXPECT_THROW(readOnly.Update(), DataError);
}

TEST_F(DataLayerTest, AWrongFieldCountIsRefused)
{
    ALAN_SAYISI = 0;
    EXPECT_THROW(VT_KAYIT_EKLE(cekler(), "CEKLERIM", "", "", ""), DataError);
}

// Other copies of the program on the same folder: each a real process that
// saves a bank's logo round after round and checks what it reads back.
class OtherCopiesTest : public DataLayerTest {
protected:
    void TearDown() override
    {
        for (const auto& saver : savers_) {
            saver->kill();
            saver->waitForFinished();
        }
        DataLayerTest::TearDown();
    }

    QProcess& startSaver(const QString& bank, int rounds, const QColor& colour)
    {
        auto& saver = savers_.emplace_back(std::make_unique<QProcess>());
        saver->start(LOGO_SAVER, {folder(), bank, QString::number(rounds), colour.name()});
        return *saver;
    }

    // Waits for the saver's next line: "ready", then "waiting" once it waits for a lock.
    static void waitUntilItSays(QProcess& saver, const QByteArray& line)
    {
        while (!saver.canReadLine())
            ASSERT_TRUE(saver.waitForReadyRead(kWaitMs)) << saver.readAllStandardError().toStdString();
        ASSERT_EQ(saver.readLine().trimmed(), line);
    }

    // Ran through without a failure and without a wrong logo.
    static void expectSucceeded(QProcess& saver)
    {
        ASSERT_TRUE(saver.waitForFinished(kWaitMs));
        EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(saver.exitCode(), 0) << saver.readAllStandardError().toStdString();
    }

    // A lock on tanimlar.mdb as another copy's write holds it.
    std::unique_ptr<Connection> holdLock(const QString& begin)
    {
        auto connection = std::make_unique<Connection>();
        connection->Open(connection_strings::dataLayer(tanimlar()));
        connection->Execute(begin);
        return connection;
    }

    QStringList bankIds() { return read("select * from BANKALAR order by banka_id", "banka_id"); }

    static constexpr int kWaitMs = 60000;

private:
    std::vector<std::unique_ptr<QProcess>> savers_;
};

TEST_F(OtherCopiesTest, ALogoSaveWaitsWhileAnotherCopyWrites)
{
    const QString bank = bankIds().value(0);
    auto other = holdLock("begin immediate");
    QProcess& saver = startSaver(bank, 1, Qt::red);
    waitUntilItSays(saver, "ready");
    waitUntilItSays(saver, "waiting");
    other->Execute("commit");
    expectSucceeded(saver);
    EXPECT_TRUE(logo_picture::sameLogo(VT_RESIM_YUKLE(tanimlar(), "BANKALAR", "banka_id", bank, "banka_logo"),
                                       logo_picture::make(0, Qt::red)));
}

TEST_F(OtherCopiesTest, ACopyKilledWhileSavingALogoLeavesNothingBehind)
{
    const QString bank = bankIds().value(0);
    auto other = holdLock("begin exclusive");
    const QStringList before = entries();
    QProcess& saver = startSaver(bank, 1, Qt::red);
    waitUntilItSays(saver, "ready");
    waitUntilItSays(saver, "waiting");
    ASSERT_EQ(saver.state(), QProcess::Running) << "the save should still be waiting for the lock";
    saver.kill();
    ASSERT_TRUE(saver.waitForFinished(kWaitMs));
    EXPECT_EQ(entries(), before);
}

TEST_F(OtherCopiesTest, TwoCopiesSavingLogosAtOnceEachKeepTheirOwn)
{
    constexpr int kRounds = 100;
    const QStringList banks = bankIds();
    ASSERT_GE(banks.size(), 2);
    const QStringList before = entries();
    const QList<std::pair<QString, QColor>> copies = {{banks[0], QColor(200, 40, 40)}, {banks[1], QColor(40, 40, 200)}};
    QList<QProcess*> running;
    for (const auto& [bank, colour] : copies)
        running << &startSaver(bank, kRounds, colour);
    for (QProcess* saver : running)
        expectSucceeded(*saver);

    for (const auto& [bank, colour] : copies) {
        const QImage stored = VT_RESIM_YUKLE(tanimlar(), "BANKALAR", "banka_id", bank, "banka_logo");
        EXPECT_TRUE(logo_picture::sameLogo(stored, logo_picture::make(kRounds - 1, colour))) << bank.toStdString();
    }
    EXPECT_EQ(entries(), before);
}

}  // namespace
