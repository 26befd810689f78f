// The database files as the standard sqlite3 tool sees them, the upgrade of
// files that earlier schemas wrote, and the due-date key.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <thread>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/Schema.h"
#include "foundation/core/files/SchemaUpgrade.h"
#include "foundation/core/formats/Conversions.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/LockWaitWatch.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/ReadOnlyFolder.h"

namespace {

const QString kFirstSchema = QStringLiteral(SOURCE_DIR "/tests/fixtures/first-schema");
const QString kAdministered = QStringLiteral(SOURCE_DIR "/tests/fixtures/first-schema-administered");
const QString kSecondSchema = QStringLiteral(SOURCE_DIR "/tests/fixtures/second-schema");
// The ids the standard tool's inserts get once the second schema's files are
// upgraded (SchemaTest::idsGivenByTheTool). Bank 26, status 10 and cheque 5
// were deleted before the upgrade and left no trace; user 3 and firm 2 are
// gone but still named by a cheque and an account.
const QStringList kSecondSchemaIdsGiven{"BANKALAR=26,BANKALAR=27", "CEK_DURUM=10,CEK_DURUM=11", "USERS=4,USERS=5",
                                        "CEKLERIM=5,CEKLERIM=6",   "FIRMALAR=3,FIRMALAR=4",     "HESAPLAR=3,HESAPLAR=4"};

// The standard sqlite3 tool, fed `input` on one file; stops at the first error.
struct Tool {
    int exitCode = -1;
    QString out;
    QString err;
    bool ok() const { return exitCode == 0 && err.isEmpty(); }
};

Tool sqliteTool(const QString& file, const QString& input)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty())
        return {-1, {}, QStringLiteral("the sqlite3 tool is not installed")};
    QProcess tool;
    tool.start(program, {QStringLiteral("-batch"), QStringLiteral("-bail"), file});
    tool.write(input.toUtf8());
    tool.closeWriteChannel();
    tool.waitForFinished(120000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

QStringList lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// Every stored value of every row of a table in one line per row, rowid first
// (values quoted by SQLite itself, bytes as hex), from a query that needs nothing
// of the program's own.
QString rowsQuery(Connection& connection, const QString& table)
{
    QStringList columns{QStringLiteral("quote(rowid)")};
    Recordset rows;
    rows.Open("select name from pragma_table_xinfo(?) where hidden = 0", connection, {table});
    for (; !rows.Eof(); rows.MoveNext())
        columns << "quote(" + rows.Text("name") + ")";
    return "select " + columns.join(" || '|' || ") + " as satir from " + table + " order by rowid";
}

QStringList tablesIn(const QString& file)
{
    const Tool tool = sqliteTool(file, "select name from sqlite_master where type='table' order by name;\n");
    return lines(tool.out);
}

// What an administrator does with the standard tool: check the file, count and
// order every table, rebuild its indexes, compact it, and restore it from a dump.
void expectTheStandardToolCanWorkWith(const QString& file, const QString& scratchFolder)
{
    SCOPED_TRACE(file.toStdString());
    const Tool check = sqliteTool(file, "pragma integrity_check;\n");
    EXPECT_TRUE(check.ok()) << check.err.toStdString();
    EXPECT_EQ(check.out.trimmed(), "ok");

    const QStringList tables = tablesIn(file);
    for (const schema::Table& table : schema::tablesOf(QFileInfo(file).fileName()))
        EXPECT_TRUE(tables.contains(table.name)) << table.name.toStdString();
    QString counts;
    for (const QString& table : tables) {
        counts += "select count(*) from " + table + ";\n";
        for (const QString& column :
             lines(sqliteTool(file, "select name from pragma_table_info('" + table + "');\n").out))
            counts += "select count(*) from (select * from " + table + " order by " + column + ");\n";
    }
    const Tool counted = sqliteTool(file, counts);
    EXPECT_TRUE(counted.ok()) << counted.err.toStdString();

    const QString copy = QDir(scratchFolder).filePath("kopya-" + QFileInfo(file).fileName());
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(file, copy));
    const Tool repaired = sqliteTool(copy, "reindex;\nvacuum;\npragma integrity_check;\n");
    EXPECT_TRUE(repaired.ok()) << repaired.err.toStdString();

    const Tool dump = sqliteTool(file, ".dump\n");
    ASSERT_TRUE(dump.ok()) << dump.err.toStdString();
    const QString restored = QDir(scratchFolder).filePath("geri-" + QFileInfo(file).fileName());
    QFile::remove(restored);
    const Tool load = sqliteTool(restored, dump.out);
    EXPECT_TRUE(load.ok()) << load.err.toStdString();
    // A dump gives tables without an id new rowids, so rows are compared without them.
    for (const QString& table : tables) {
        const QString rows = "select * from " + table + " order by rowid;\n";
        const QString values = ".mode quote\n" + rows;
        EXPECT_EQ(sqliteTool(restored, values).out, sqliteTool(file, values).out) << table.toStdString();
    }
}

class SchemaTest : public ProgramFolderFixture {
protected:
    // The main files of the program folder replaced by those an earlier schema wrote.
    void useOlderFiles(const QString& fixture) const
    {
        for (const QString& name : schema::restorableFiles()) {
            QFile::remove(file(name));
            ASSERT_TRUE(QFile::copy(QDir(fixture).filePath(name), file(name)));
            QFile::setPermissions(file(name), QFile::permissions(file(name)) | QFile::WriteOwner);
        }
    }
    void useFirstSchemaFiles() const { useOlderFiles(kFirstSchema); }

    // The ids the standard tool's inserts into each table with an id get: a
    // row added, deleted and added again.
    QStringList idsGivenByTheTool() const
    {
        QStringList given;
        for (const schema::Table& table : schema::tables()) {
            if (table.id.isEmpty())
                continue;
            const QString add = "insert into " + table.name + " default values;\nselect '" + table.name +
                                "=' || last_insert_rowid();\n";
            const Tool tool = sqliteTool(file(table.file), add + "delete from " + table.name +
                                                               " where rowid = last_insert_rowid();\n" + add);
            EXPECT_TRUE(tool.ok()) << tool.err.toStdString();
            given << lines(tool.out).join(",");
        }
        return given;
    }

    // Every row of every table of a file, read by the program (which still
    // provides the first schema's collation).
    QMap<QString, QStringList> rowsOf(const QString& name) const
    {
        QMap<QString, QStringList> all;
        Connection connection;
        connection.Open("DBQ=" + file(name));
        for (const schema::Table& table : schema::tablesOf(name)) {
            Recordset rows;
            rows.Open(rowsQuery(connection, table.name), connection);
            for (; !rows.Eof(); rows.MoveNext())
                all[table.name] << rows.Text("satir");
        }
        return all;
    }

    // The same rows as the standard tool reads them.
    QMap<QString, QStringList> rowsByTheToolOf(const QString& name) const
    {
        QMap<QString, QStringList> all;
        Connection connection;
        connection.Open("DBQ=" + file(name));
        for (const schema::Table& table : schema::tablesOf(name))
            all[table.name] = lines(sqliteTool(file(name), rowsQuery(connection, table.name) + ";\n").out);
        return all;
    }

    static QByteArray hashOf(const QString& path)
    {
        QFile content(path);
        content.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha256);
    }

    void expectStartToFailLeavingTanimlarAsItWas(const QString& cause) const
    {
        const QByteArray original = hashOf(file("tanimlar.mdb"));
        const QString originalSchema = schemaText("tanimlar.mdb");
        const QString text = failureOf([] { module_ana::VERITABANLARINI_KONTROL_ET(); });
        EXPECT_TRUE(
            text.startsWith("VERİTABANI DOSYASI YENİ SÜRÜME GEÇİRİLEMEDİ; DOSYA OLDUĞU GİBİ BIRAKILDI: tanimlar.mdb\n"))
            << text.toStdString();
        EXPECT_TRUE(text.contains(cause)) << text.toStdString();
        EXPECT_EQ(hashOf(file("tanimlar.mdb")), original);
        EXPECT_EQ(schemaText("tanimlar.mdb"), originalSchema);
        EXPECT_FALSE(QFile::exists(file("tanimlar.mdb-journal")));
    }

    QString schemaText(const QString& name) const
    {
        return sqliteTool(file(name), "pragma user_version;\nselect group_concat(sql, ';') from sqlite_master;\n").out;
    }
};

TEST_F(SchemaTest, EveryDeliveredFileWorksWithTheStandardTool)
{
    for (const QString& name : schema::files())
        expectTheStandardToolCanWorkWith(QDir(DELIVERED_DIR).filePath(name), folder());
}

TEST_F(SchemaTest, AFirstSchemaFileIsUpgradedAtStartKeepingEveryRowAndId)
{
    useFirstSchemaFiles();
    QMap<QString, QMap<QString, QStringList>> before;
    for (const QString& name : schema::restorableFiles())
        before[name] = rowsOf(name);
    ASSERT_EQ(before["CEKLER.mdb"]["CEKLERIM"].size(), 10);
    ASSERT_TRUE(before["tanimlar.mdb"]["BANKALAR"].join("").contains("X'FFD8"));  // logos as JPEG bytes

    module_ana::VERITABANLARINI_KONTROL_ET();

    for (const QString& name : schema::restorableFiles()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(rowsByTheToolOf(name), before[name]);
        EXPECT_TRUE(schemaText(name).startsWith(QString::number(schema::kVersion) + "\n"));
        EXPECT_FALSE(schemaText(name).contains("TURKCE", Qt::CaseInsensitive));
        expectTheStandardToolCanWorkWith(file(name), folder());
    }

    // Each cheque is filed under the date its text states, whatever its shape.
    EXPECT_EQ(lines(sqliteTool(file("CEKLER.mdb"),
                               "select cek_id || '=' || ifnull(cek_vade_sira, '') from CEKLERIM "
                               "order by cek_id;\n")
                        .out),
              (QStringList{"1=20240305", "2=20240201", "3=20240201", "4=20240201", "5=20240403",
                           "6=", "7=", "9=20240615", "10=20240707", "11=20240310"}));

    // Once upgraded, a start leaves the files alone.
    const QByteArray upgraded = hashOf(file("tanimlar.mdb"));
    module_ana::VERITABANLARINI_KONTROL_ET();
    EXPECT_EQ(hashOf(file("tanimlar.mdb")), upgraded);

    // The caches read the upgraded files in Turkish order.
    module_ana::KULLANICILARI_YUKLE();
    EXPECT_EQ(module_ana::KULLANICI_ADLARI.mid(0, module_ana::KULLANICI_SAYISI),
              (QStringList{"CEM", "ÇAĞLA", "IŞIL", "İPEK", "ZEYNEP"}));
    EXPECT_EQ(module_ana::KULLANICI_IDLERI.mid(0, module_ana::KULLANICI_SAYISI),
              (QStringList{"2", "1", "4", "3", "6"}));

    // The files come to the newest schema at once: ids are numbered past the
    // largest there and never given twice.
    EXPECT_EQ(idsGivenByTheTool(),
              (QStringList{"BANKALAR=27,BANKALAR=28", "CEK_DURUM=12,CEK_DURUM=13", "USERS=7,USERS=8",
                           "CEKLERIM=12,CEKLERIM=13", "FIRMALAR=6,FIRMALAR=7", "HESAPLAR=6,HESAPLAR=7"}));
}

// Files written while a deleted record's id went to the next record added: the
// start brings them over keeping every row and what an administrator added,
// and from then on no number is given twice: not the largest there, not one a
// record still names (a cheque its recording user, an account its firm), not
// one deleted after the upgrade.
TEST_F(SchemaTest, ASecondSchemaFileIsUpgradedToIdsThatAreNeverGivenTwice)
{
    useOlderFiles(kSecondSchema);
    const QString added = "select type || ' ' || name || ': ' || sql from sqlite_master where name in "
                          "('users_sifre', 'v_yetkililer', 'cek_durum_gunluk', 'cekler_no', 'v_odenecek', "
                          "'cekler_silinen') order by name;\n";
    QMap<QString, QMap<QString, QStringList>> before;
    QMap<QString, QString> addedBefore;
    for (const QString& name : schema::restorableFiles()) {
        ASSERT_TRUE(schemaText(name).startsWith("1\n"));
        before[name] = rowsOf(name);
        addedBefore[name] = sqliteTool(file(name), added).out;
    }
    ASSERT_EQ(before["CEKLER.mdb"]["CEKLERIM"].size(), 4);
    ASSERT_EQ(lines(addedBefore["tanimlar.mdb"]).size() + lines(addedBefore["CEKLER.mdb"]).size(), 6);

    const QString text = failureOf([] { module_ana::VERITABANLARINI_KONTROL_ET(); });
    ASSERT_EQ(text, "no error");

    for (const QString& name : schema::restorableFiles()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(schemaText(name).startsWith(QString::number(schema::kVersion) + "\n"));
        EXPECT_EQ(rowsByTheToolOf(name), before[name]);
        EXPECT_EQ(sqliteTool(file(name), added).out, addedBefore[name]);
        expectTheStandardToolCanWorkWith(file(name), folder());
    }
    EXPECT_EQ(idsGivenByTheTool(), kSecondSchemaIdsGiven);

    // What the administrator added works on the new tables: the views read
    // them, the triggers logged the rows added and deleted above, the indexes
    // serve their look-ups.
    struct Use {
        QString file;
        QString queries;
        QStringList answers;
        QString lookUp;
        QString index;
    };
    const Use uses[] = {
        {"tanimlar.mdb",
         "select group_concat(user_ad) from (select user_ad from v_yetkililer order by user_id);\n"
         "select count(*) from DURUM_GUNLUGU;\n",
         {"ÇAĞLA,CEM", "2"}, "select * from USERS where user_pass = 'x'", "users_sifre"},
        {"CEKLER.mdb",
         "select group_concat(cek_no) from v_odenecek;\nselect group_concat(cek_id) from CEK_GUNLUGU;\n",
         {"B-1", "5"}, "select * from CEKLERIM where cek_no = 'A-1'", "cekler_no"},
    };
    for (const Use& use : uses) {
        const Tool tool = sqliteTool(file(use.file), use.queries + "explain query plan " + use.lookUp + ";\n");
        ASSERT_TRUE(tool.ok()) << tool.err.toStdString();
        EXPECT_EQ(lines(tool.out).mid(0, use.answers.size()), use.answers);
        EXPECT_TRUE(tool.out.contains(use.index)) << tool.out.toStdString();
    }
}

// Two copies of the program started at once on files of the second schema:
// each file is brought over by one of them, the other waits for it and finds
// the work done, and the ids come out as with one copy.
TEST_F(SchemaTest, TwoCopiesStartingAtOnceBringEachFileOverOnce)
{
    useOlderFiles(kSecondSchema);
    struct Copy {
        QString failure;
        QStringList filesRebuilt;
        void start()
        {
            failure = failureOf([this] {
                schema_upgrade::upgradeProgramFolder([this](const schema_upgrade::Progress& progress) {
                    if (progress.done == 0)
                        filesRebuilt << progress.file;
                });
            });
        }
    };
    Copy first;
    Copy second;
    std::thread other([&] { second.start(); });
    first.start();
    other.join();

    EXPECT_EQ(first.failure, "no error");
    EXPECT_EQ(second.failure, "no error");
    QStringList rebuilt = first.filesRebuilt + second.filesRebuilt;
    rebuilt.sort();
    EXPECT_EQ(rebuilt, (QStringList{"CEKLER.mdb", "firmalar.mdb", "tanimlar.mdb"}));
    EXPECT_EQ(idsGivenByTheTool(), kSecondSchemaIdsGiven);
}

// What an administrator added with the standard tool (views, one on another, a
// trigger and an index on rebuilt tables, a column) is there and works afterwards.
TEST_F(SchemaTest, AnUpgradeKeepsTheViewsTriggersIndexesAndColumnsAnAdministratorAdded)
{
    useFirstSchemaFiles();
    QFile::remove(file("tanimlar.mdb"));
    ASSERT_TRUE(QFile::copy(QDir(kAdministered).filePath("tanimlar.mdb"), file("tanimlar.mdb")));
    QFile::setPermissions(file("tanimlar.mdb"), QFile::permissions(file("tanimlar.mdb")) | QFile::WriteOwner);
    const QMap<QString, QStringList> before = rowsOf("tanimlar.mdb");
    const QString added = "select type || ' ' || name || ': ' || sql from sqlite_master "
                          "where name in ('v_banks', 'v_banka_sayisi', 'subeler_gunluk', 'users_sifre') "
                          "order by name;\n";
    const QString addedBefore = sqliteTool(file("tanimlar.mdb"), added).out;
    ASSERT_EQ(lines(addedBefore).size(), 4);

    const QString text = failureOf([] { module_ana::VERITABANLARINI_KONTROL_ET(); });
    ASSERT_EQ(text, "no error");

    EXPECT_TRUE(schemaText("tanimlar.mdb").startsWith(QString::number(schema::kVersion) + "\n"));
    EXPECT_EQ(rowsByTheToolOf("tanimlar.mdb"), before);
    EXPECT_EQ(sqliteTool(file("tanimlar.mdb"), added).out, addedBefore);
    expectTheStandardToolCanWorkWith(file("tanimlar.mdb"), folder());

    const Tool views = sqliteTool(file("tanimlar.mdb"),
                                  "select group_concat(banka_id || '=' || banka_ad, ',') from v_banks;\n"
                                  "select group_concat(banka_id || '=' || banka_ad, ',') from BANKALAR;\n"
                                  "select sayi from v_banka_sayisi;\n"
                                  "select banka_swift from BANKALAR where banka_swift is not null;\n");
    ASSERT_TRUE(views.ok()) << views.err.toStdString();
    const QStringList answers = lines(views.out);
    ASSERT_EQ(answers.size(), 4);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[2], QString::number(before["BANKALAR"].size()));
    EXPECT_EQ(answers[3], "AKBKTRIS");

    const Tool trigger = sqliteTool(file("tanimlar.mdb"), "insert into SUBELER (sube_ad) values ('YENİ ŞUBE');\n"
                                                          "select sube_ad || '/' || kaynak from SUBE_GUNLUGU;\n");
    ASSERT_TRUE(trigger.ok()) << trigger.err.toStdString();
    EXPECT_EQ(lines(trigger.out), QStringList{"YENİ ŞUBE/yeni"});
    // The program's own connections, which trust no file's schema, use them as well.
    EXPECT_EQ(column(readerOf("tanimlar.mdb"), "select sayi from v_banka_sayisi", "sayi"), QStringList{answers[2]});
    sql("tanimlar.mdb", "insert into SUBELER (sube_ad) values (?)", {"İKİNCİ ŞUBE"});
    EXPECT_EQ(column(readerOf("tanimlar.mdb"), "select sube_ad from SUBE_GUNLUGU order by rowid", "sube_ad"),
              (QStringList{"YENİ ŞUBE", "İKİNCİ ŞUBE"}));
    const Tool plan = sqliteTool(file("tanimlar.mdb"), "explain query plan select * from USERS where user_pass = 'x';\n");
    EXPECT_TRUE(plan.out.contains("users_sifre")) << plan.out.toStdString();
}

// A large file says how far its upgrade has come step by step, so that the
// start can show it; a file that needs no upgrade says nothing.
TEST_F(SchemaTest, AnUpgradeTellsHowFarItHasComeInSmallSteps)
{
    useFirstSchemaFiles();
    sql("CEKLER.mdb",
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 25000) "
        "insert into CEKLERIM (cek_vade, cek_no) select '01.02.2024', 'N-' || i from n");
    for (const QString& name : {QString("CEKLER.mdb"), QString("tanimlar.mdb")}) {
        SCOPED_TRACE(name.toStdString());
        qint64 rows = 0;
        for (const QStringList& table : rowsOf(name))
            rows += table.size();
        std::vector<schema_upgrade::Progress> reports;
        const auto follow = [&](const schema_upgrade::Progress& progress) { reports.push_back(progress); };
        schema_upgrade::upgrade(file(name), follow);

        ASSERT_GE(reports.size(), size_t(2));
        EXPECT_EQ(reports.front().done, 0);
        EXPECT_EQ(reports.back().done, rows);
        for (size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].file, name);
            EXPECT_EQ(reports[i].total, rows);
            if (i > 0) {
                EXPECT_GE(reports[i].done, reports[i - 1].done);
                EXPECT_LE(reports[i].done - reports[i - 1].done, schema_upgrade::kRowsPerStep);
            }
        }
        EXPECT_GE(qint64(reports.size()), rows / schema_upgrade::kRowsPerStep + 2);

        reports.clear();
        schema_upgrade::upgrade(file(name), follow);
        EXPECT_TRUE(reports.empty());
    }
    EXPECT_EQ(sqliteTool(file("CEKLER.mdb"), "select count(*) from CEKLERIM where cek_vade_sira = '20240201';\n").out,
              "25003\n");
}

TEST_F(SchemaTest, AFailedUpgradeLeavesTheFileAsItWasAndSaysWhich)
{
    useFirstSchemaFiles();
    // The name of an index the upgrade declares is taken by a view, so the
    // upgrade fails after it has already changed the file inside its transaction.
    sql("tanimlar.mdb", "drop index subeler_ad");
    sql("tanimlar.mdb", "create view subeler_ad as select * from SUBELER");
    expectStartToFailLeavingTanimlarAsItWas("subeler_ad");
}

TEST_F(SchemaTest, AnUpgradeInAFolderThatCannotBeWrittenSaysSo)
{
    useFirstSchemaFiles();
    ReadOnlyFolder readOnly(folder());
    expectStartToFailLeavingTanimlarAsItWas(
        "VERİTABANI DOSYASININ KLASÖRÜNE YAZILAMADI: KLASÖR YALNIZCA OKUNABİLİR.\nKLASÖR: " +
        QDir::toNativeSeparators(folder()));
}

TEST_F(SchemaTest, AnUpgradeWaitsForAnotherCopyAndDoesNotRedoItsWork)
{
    useFirstSchemaFiles();
    // Another copy of the program is upgrading tanimlar.mdb (here it only marks
    // it upgraded) and finishes while this upgrade waits for it.
    Connection other;
    other.Open("DBQ=" + file("tanimlar.mdb"));
    other.BeginTrans();
    other.Execute(QString("pragma user_version = %1").arg(schema::kVersion));
    LockWaitWatch watch;
    bool waited = false;
    std::thread finish([&] {
        waited = watch.untilOneWaits();
        other.CommitTrans();
    });
    const QString text = failureOf([this] { schema_upgrade::upgrade(file("tanimlar.mdb")); });
    watch.over();
    finish.join();
    EXPECT_TRUE(waited) << "the upgrade did not wait for the other copy";
    EXPECT_EQ(text, "no error");
    EXPECT_TRUE(schemaText("tanimlar.mdb").contains("TURKCE")) << "the tables were rebuilt a second time";
}

// The key the list's date range looks up is the date the program's conversion
// reads from the stored text, whatever its shape.
TEST_F(SchemaTest, TheDueDateKeyIsTheDateTheConversionReads)
{
    QStringList texts{"05.03.2024",
                      " 1.2.2024",
                      "1.2.2024",
                      "01/02/2024",
                      "  3.4.2024",
                      "\t7.7.2024",
                      "1/2/2024",
                      "12.1.2024",
                      "1.12.2024",
                      "29.02.2024",
                      "29.02.2023",
                      "31.04.2024",
                      "31.02.2024",
                      "00.01.2024",
                      "01.13.2024",
                      "01.01.0000",
                      "01.01.0001",
                      "31.12.9999",
                      "15.06.2024 12:00",
                      "1.2.20245",
                      "123.4.2024",
                      "1..2024",
                      "abc",
                      "",
                      " ",
                      "          1.1.2024",
                      "        1.1.2024",
                      "1.2.202",
                      "01-02-2024",
                      "\u00a01.2.2024",
                      "\u20031.2.2024",
                      "1.2/2024",
                      "١.٢.٢٠٢٤",
                      "01.02.2024x"};
    // And many more: blanks, a day, a month and a year of around the right size
    // and separators, each piece now and then of another length or kind.
    QRandomGenerator random(20240201);
    const auto pick = [&](const QString& from) { return from.at(random.bounded(int(from.size()))); };
    const auto number = [&](int below, int digits) {
        const int width = random.bounded(10) == 0 ? digits + random.bounded(3) - 1 : digits;
        return QString::number(random.bounded(below)).rightJustified(width, u'0').right(qMax(width, 1));
    };
    for (int i = 0; i < 6000; ++i) {
        QString text;
        for (int k = random.bounded(4); k > 0; --k)
            text += pick(" \t\n\v\f\r\u00a0\u0085");
        text += number(33, 1 + random.bounded(2)) + pick("../-") + number(14, 1 + random.bounded(2)) + pick("./") +
                number(10000, 4);
        for (int k = random.bounded(3); k > 0; --k)
            text += pick(" 0x.");
        texts << text;
    }
    Connection connection;
    connection.Open("DBQ=" + file("CEKLER.mdb"));
    connection.BeginTrans();
    for (int i = 0; i < texts.size(); ++i)
        connection.Execute("insert into CEKLERIM (cek_id, cek_vade) values (?, ?)", {i + 1, texts.at(i)});
    connection.CommitTrans();

    Recordset rows;
    rows.Open("select cek_id, cek_vade_sira from CEKLERIM order by cek_id", connection);
    int checked = 0;
    int dates = 0;
    for (; !rows.Eof(); rows.MoveNext(), ++checked) {
        const QString text = texts.at(rows.Field("cek_id").toInt() - 1);
        const QDate date = conversions::dateFromText(text);
        dates += date.isValid();
        const QString expected = date.isValid() ? date.toString("yyyyMMdd") : QString();
        EXPECT_EQ(rows.Text("cek_vade_sira"), expected) << '"' << text.toStdString() << '"';
    }
    EXPECT_EQ(checked, texts.size());
    EXPECT_GT(dates, texts.size() / 5) << "too few texts state a date to compare the two readings";
}

}  // namespace
