// A long cheque list is read in parts side by side, each on a connection of its
// own. Whatever happens to the file between the read's steps (another copy of
// the program switching it to WAL and writing, an administrator replacing or
// deleting it, the system refusing a thread), the list is the file in one
// state: the ids, order, count and total one statement reads. And the parts
// share the list out by what the file holds, whatever its ids and due dates.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sqlite3.h>
#include <system_error>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DatabaseFile.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/Schema.h"
#include "foundation/core/formats/Conversions.h"
#include "register/core/ChequeList.h"
#include "register/core/DueRanges.h"
#include "register/core/PartedRead.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"

namespace {

using parted_read::Step;

// Due dates over four years from 2020 (SQL over `key`, the cheque's position).
const QString kFourYears = QStringLiteral("strftime('%d.%m.%Y', date('2020-01-01', '+' || (key * 37 % 1461) || ' days'))");
const QString kOneDay = QStringLiteral("'15.06.2023'");

// The listed cheques: ids top to bottom, and their total.
struct State {
    QStringList ids;
    qint64 cents = 0;
    bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& out, const State& state)
{
    return out << state.ids.size() << " cheques, total " << conversions::amountText(state.cents).toStdString();
}

class PartedReadTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        module_ana::DURUMLARI_YUKLE();
        // In parts on any machine: a run held to one core reads in parts too.
        parted_read::setPartsAtMost(4);
    }

    void TearDown() override
    {
        parted_read::watchSteps({});
        parted_read::setThreadStarter({});
        parted_read::setPartsAtMost(0);
        ProgramFolderFixture::TearDown();
    }

    QString chequeFile() const { return file(QStringLiteral("CEKLER.mdb")); }

    // Received cheques with these ids, due as `due` says, in the file at `path`
    // (the folder's cheque file when empty).
    void addCheques(const std::vector<qint64>& ids, const QString& due = kFourYears, QString path = {}) const
    {
        QStringList numbers;
        for (const qint64 id : ids)
            numbers << QString::number(id);
        Connection connection;
        connection.Open(QStringLiteral("DBQ=") + (path.isEmpty() ? chequeFile() : path));
        connection.Execute(
            QStringLiteral("insert into CEKLERIM (cek_id, cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, "
                           "cek_banka, cek_sube, cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) "
                           "select value, '0', %1, printf('%d,%02d', key % 5000, key % 100), key, 'PORTFÖYDE', "
                           "'SAHİP ' || (key % 50), 'AKBANK', 'MERKEZ', '12345', '', 'AHMET', '1' from json_each(?)")
                .arg(due),
            {u'[' + numbers.join(u',') + u']'});
    }

    static std::vector<qint64> consecutive(int count, qint64 first = 1)
    {
        std::vector<qint64> ids(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            ids[size_t(i)] = first + i;
        return ids;
    }

    static cheque_list::Filter everything()
    {
        cheque_list::Filter filter;
        filter.from = QDate(2000, 1, 1);
        filter.to = QDate(2099, 12, 31);
        return filter;
    }

    // What one statement reads of the main list's cheques in the file at `path`.
    State readWhole(const cheque_list::Filter& filter, QString path = {}) const
    {
        Connection connection;
        connection.Open(QStringLiteral("DBQ=") + (path.isEmpty() ? chequeFile() : path));
        Recordset records;
        records.Open(QStringLiteral("select cek_id, cek_tutar from CEKLERIM where cek_yon = ? and cek_vade_sira "
                                    "between ? and ? and (cek_aciklama <> '' or cek_sahibi <> '') "
                                    "order by cek_vade_sira desc, cek_id desc"),
                     connection,
                     {QString::number(filter.direction), filter.from.toString(QStringLiteral("yyyyMMdd")),
                      filter.to.toString(QStringLiteral("yyyyMMdd"))});
        State state;
        for (; !records.Eof(); records.MoveNext()) {
            state.ids << records.Text(QStringLiteral("cek_id"));
            state.cents += conversions::centsFromText(records.Text(QStringLiteral("cek_tutar"))).value_or(0);
        }
        return state;
    }

    static State listed(const cheque_list::Listing& listing)
    {
        State state;
        for (int row = 0; row < listing.rows.size(); ++row)
            state.ids << listing.rows.tag(row);
        state.cents = listing.totalCents;
        EXPECT_EQ(listing.count, state.ids.size());
        return state;
    }

    // A copy of the cheque file, to put back or to put in its place.
    QString copyOfChequeFile(const QString& name) const
    {
        const QString copy = file(name);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(chequeFile(), copy));
        return copy;
    }

    void putBack(const QString& copy) const
    {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(chequeFile() + QLatin1String(suffix));
        ASSERT_TRUE(QFile::copy(copy, chequeFile()));
    }

    // A connection of another copy of the program that does not wait for the list's reads.
    std::unique_ptr<Connection> otherCopy(QString path = {}) const
    {
        auto connection = std::make_unique<Connection>();
        connection->Open(QStringLiteral("DBQ=") + (path.isEmpty() ? chequeFile() : path));
        sqlite3_busy_timeout(connection->handle(), 0);
        return connection;
    }

    // Another copy of the program records +5.000,00 due on the list's latest day
    // and -5.000,00 due on its earliest, in one transaction; their ids, or none
    // where the list's reads held it off.
    QStringList tryToRecordAPairThatCancelsOut() const
    {
        const auto writer = otherCopy();
        sqlite3* db = writer->handle();
        const bool recorded =
            sqlite3_exec(db,
                         "begin immediate; "
                         "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_sahibi, cek_aciklama) "
                         "values ('0', '31.12.2023', '5.000,00', 'ÇİFT', ''); "
                         "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_sahibi, cek_aciklama) "
                         "values ('0', '01.01.2020', '-5.000,00', 'ÇİFT', ''); "
                         "commit",
                         nullptr, nullptr, nullptr)
            == SQLITE_OK;
        if (!recorded) {
            sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
            return {};
        }
        const qint64 last = sqlite3_last_insert_rowid(db);
        return {QString::number(last - 1), QString::number(last)};
    }

    // Counts the connections a read holds, to show it was read in parts.
    int connectionsOfNextRead()
    {
        auto held = std::make_shared<int>(0);
        parted_read::watchSteps([held](Step step, int) { *held += step == Step::ReadHeld ? 1 : 0; });
        const cheque_list::Listing listing = cheque_list::load(everything());
        parted_read::watchSteps({});
        return *held;
    }
};

TEST_F(PartedReadTest, AFileSwitchedToWalAndWrittenMeanwhileIsListedInOneStateOfIt)
{
    addCheques(consecutive(40000));
    ASSERT_EQ(connectionsOfNextRead(), 4);
    const QString pristine = copyOfChequeFile(QStringLiteral("CEKLER-ilk.mdb"));
    struct Case {
        const char* what;
        Step switchAt;
        int switchPart;
        Step writeAt;
        int writePart;
    };
    const Case cases[] = {
        {"switched before the first read, written after it", Step::Opened, 0, Step::ReadHeld, 0},
        {"switched before the first read, written after the second", Step::Opened, 0, Step::ReadHeld, 1},
        {"switched before the first read, written once all are held", Step::Opened, 0, Step::AllReadsHeld, -1},
        {"switch asked while the first read is held", Step::ReadHeld, 0, Step::ReadHeld, 1},
        {"written while the first read is held", Step::ReadHeld, 1, Step::ReadHeld, 0},
    };
    for (const Case& c : cases) {
        putBack(pristine);
        const State before = readWhole(everything());
        parted_read::watchSteps([&](Step step, int part) {
            if (step == c.switchAt && part == c.switchPart)
                sqlite3_exec(otherCopy()->handle(), "pragma journal_mode = wal", nullptr, nullptr, nullptr);
            if (step == c.writeAt && part == c.writePart)
                tryToRecordAPairThatCancelsOut();
        });
        const State shown = listed(cheque_list::load(everything()));
        parted_read::watchSteps({});
        const State after = readWhole(everything());
        EXPECT_TRUE(shown == before || shown == after)
            << c.what << ": listed " << shown << "; the file held " << before << ", then " << after;
    }
}

TEST_F(PartedReadTest, AFileReplacedWhileTheReadOpensItsConnectionsIsListedAsTheFirstFoundIt)
{
    addCheques(consecutive(40000));
    const QString pristine = copyOfChequeFile(QStringLiteral("CEKLER-ilk.mdb"));
    const QString restored = file(QStringLiteral("CEKLER-yedek.mdb"));
    std::unique_ptr<Connection> writerOfTheCopy;
    struct Case {
        const char* what;
        int part;  // the connection about to open when the file is replaced
        std::function<void()> changeTheCopy;
    };
    const Case cases[] = {
        {"by a copy with more cheques", 1, [&] { addCheques(consecutive(187, 50001), kFourYears, restored); }},
        {"by a copy with fewer cheques", 3,
         [&] {
             Connection copy;
             copy.Open(QStringLiteral("DBQ=") + restored);
             copy.Execute(QStringLiteral("delete from CEKLERIM where cek_id % 97 = 0"));
         }},
        {"by the same cheques", 2, [] {}},
        {"by a copy that another copy of the program is writing", 1,
         [&] {
             writerOfTheCopy = otherCopy(restored);
             writerOfTheCopy->Execute(QStringLiteral("begin exclusive"));
         }},
    };
    for (const Case& c : cases) {
        putBack(pristine);
        const State before = readWhole(everything());
        QFile::remove(restored);
        ASSERT_TRUE(QFile::copy(pristine, restored));
        c.changeTheCopy();
        parted_read::watchSteps([&](Step step, int part) {
            if (step == Step::Opening && part == c.part)
                std::filesystem::rename(restored.toStdString(), chequeFile().toStdString());
        });
        State shown;
        EXPECT_NO_THROW(shown = listed(cheque_list::load(everything()))) << c.what;
        parted_read::watchSteps({});
        writerOfTheCopy.reset();
        EXPECT_EQ(shown, before) << c.what;
    }
}

TEST_F(PartedReadTest, AFileDeletedWhileTheReadOpensItsConnectionsIsListedAsTheFirstFoundIt)
{
    addCheques(consecutive(40000));
    const QString pristine = copyOfChequeFile(QStringLiteral("CEKLER-ilk.mdb"));
    for (int part : {1, 2, 3}) {
        putBack(pristine);
        const State before = readWhole(everything());
        parted_read::watchSteps([&](Step step, int at) {
            if (step == Step::Opening && at == part)
                QFile::remove(chequeFile());
        });
        State shown;
        EXPECT_NO_THROW(shown = listed(cheque_list::load(everything()))) << part;
        parted_read::watchSteps({});
        EXPECT_EQ(shown, before) << part;
    }
}

TEST_F(PartedReadTest, AFileKeepingItsTextsInUtf16IsListedWholeOnOneConnection)
{
    // The cheque file made anew, its texts in UTF-16, which the index's own
    // pages then hold: the pages give no parts, and the list is read whole.
    QFile::remove(chequeFile());
    QFile(chequeFile()).open(QIODevice::WriteOnly);  // an empty file is a new database
    {
        Connection connection;
        connection.Open(QStringLiteral("DBQ=") + chequeFile());
        connection.Execute(QStringLiteral("pragma encoding = 'UTF-16le'"));
        for (const QString& statement : schema::createStatements(QStringLiteral("CEKLER.mdb")))
            connection.Execute(statement);
        connection.Execute(QStringLiteral("pragma user_version = %1").arg(schema::kVersion));
    }
    addCheques(consecutive(40000));
    EXPECT_EQ(connectionsOfNextRead(), 1);
    EXPECT_EQ(listed(cheque_list::load(everything())), readWhole(everything()));
    cheque_list::Filter lastYear = everything();
    lastYear.from = QDate(2023, 1, 1);
    EXPECT_EQ(listed(cheque_list::load(lastYear)), readWhole(lastYear));
}

TEST_F(PartedReadTest, PartsWhoseThreadTheSystemRefusesAreReadOnTheCallingThread)
{
    addCheques(consecutive(40000));
    const State whole = readWhole(everything());
    struct Case {
        const char* what;
        std::set<int> refused;  // the starts refused, from 1
    };
    const Case cases[] = {
        {"every thread refused", {1, 2, 3}},
        {"the first refused", {1}},
        {"the last refused", {3}},
        {"none refused", {}},
    };
    for (const Case& c : cases) {
        int starts = 0;
        parted_read::setThreadStarter([&](std::function<void()> work) {
            if (c.refused.count(++starts) > 0)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::async(std::launch::async, std::move(work));
        });
        State shown;
        EXPECT_NO_THROW(shown = listed(cheque_list::load(everything()))) << c.what;
        EXPECT_EQ(starts, 3) << c.what;  // four parts, three of them on threads of their own
        EXPECT_EQ(shown, whole) << c.what;
    }
}

// How many cheques of a range a part reads, counted by one statement.
int chequesIn(Connection& connection, const due_ranges::Range& range)
{
    Recordset count;
    count.Open(QStringLiteral("select count(*) as n from CEKLERIM where cek_yon = '0' "
                              "and (cek_vade_sira, cek_id) >= (?, ?) and (cek_vade_sira, cek_id) <= (?, ?)"),
               connection, {range.lower.key, range.lower.id, range.upper.key, range.upper.id});
    return count.Text(QStringLiteral("n")).toInt();
}

TEST_F(PartedReadTest, PartsShareOutWhatTheFileHoldsWhateverItsIdsAndDueDates)
{
    std::mt19937_64 random(20240611u);
    std::set<qint64> randomIds;
    while (randomIds.size() < 30000)
        randomIds.insert(qint64(random()));
    std::vector<qint64> twoRuns = consecutive(15000, 1);
    for (const qint64 id : consecutive(15000, 7000000000000LL))
        twoRuns.push_back(id);
    std::vector<qint64> spread;
    for (qint64 i = 0; i < 30000; ++i)
        spread.push_back(1000 + i * 999983);
    struct Case {
        const char* what;
        std::vector<qint64> ids;
        QString due;
    };
    const Case cases[] = {
        {"ids anywhere in 64 bits", {randomIds.begin(), randomIds.end()}, kFourYears},
        {"ids spread over millions", spread, kFourYears},
        {"two runs of ids far apart", twoRuns, kFourYears},
        {"every cheque due on one day", consecutive(30000), kOneDay},
        {"random ids due on one day", {randomIds.begin(), randomIds.end()}, kOneDay},
    };
    for (const Case& c : cases) {
        sql(QStringLiteral("CEKLER.mdb"), QStringLiteral("delete from CEKLERIM"));
        addCheques(c.ids, c.due);
        Connection connection;
        connection.Open(QStringLiteral("DBQ=") + chequeFile());
        database_file::holdRead(connection);
        const std::vector<due_ranges::Range> ranges =
            due_ranges::split(connection, QStringLiteral("0"), QStringLiteral("20000101"), QStringLiteral("20991231"), 4);
        ASSERT_EQ(ranges.size(), 4u) << c.what;
        int all = 0;
        for (size_t part = 0; part < ranges.size(); ++part) {
            const int cheques = chequesIn(connection, ranges[part]);
            all += cheques;
            EXPECT_GT(cheques, 30000 / 4 * 2 / 3) << c.what << ", part " << part;
            EXPECT_LT(cheques, 30000 / 4 * 4 / 3) << c.what << ", part " << part;
        }
        EXPECT_EQ(all, 30000) << c.what;
        connection.Close();

        const State whole = readWhole(everything());
        EXPECT_EQ(connectionsOfNextRead(), 4) << c.what;
        EXPECT_EQ(listed(cheque_list::load(everything())), whole) << c.what;
        cheque_list::Filter lastYear = everything();
        lastYear.from = QDate(2023, 1, 1);
        EXPECT_EQ(listed(cheque_list::load(lastYear)), readWhole(lastYear)) << c.what;
    }
}

}  // namespace
