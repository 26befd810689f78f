#include "register/core/ChequeList.h"

#include <QThread>
#include <algorithm>
#include <charconv>
#include <future>
#include <memory>
#include <cstring>
#include <optional>
#include <sqlite3.h>
#include <vector>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/access/SqliteError.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/formats/ColorValue.h"
#include "foundation/core/formats/Conversions.h"
#include "register/core/DueRanges.h"

namespace cheque_list {

namespace {

int queryCount = 0;

// Both statements give cek_id, then the fields behind the columns in column order.
// The due-date range is an index look-up on cek_vade_sira (yyyyMMdd); the bank and
// the search text are compared in Turkish upper case by turkce_buyuk. A filter that
// is off leaves its condition out of the statement: no record is tested for it.
const QString kListSelection = QStringLiteral(
    "select cek_id, cek_vade, cek_tutar, cek_banka, cek_sube, cek_hesapno, cek_no, cek_durum, cek_sahibi, "
    "cek_user_ad, cek_aciklama from CEKLERIM "
    "where cek_yon = ?1 and cek_vade_sira between ?2 and ?3");
const QString kListBank = QStringLiteral(" and turkce_buyuk(cek_banka) = ?%1");
const QString kListAnyHolderOrDescription = QStringLiteral(" and (cek_aciklama <> '' or cek_sahibi <> '')");
const QString kListSearch = QStringLiteral(
    " and ((cek_aciklama <> '' and instr(turkce_buyuk(cek_aciklama), ?%1) > 0) "
    "or (cek_sahibi <> '' and instr(turkce_buyuk(cek_sahibi), ?%1) > 0))");
const QString kListOrder = QStringLiteral(" order by cek_vade_sira desc, cek_id desc");

const QString kDueStatement = QStringLiteral(
    "select cek_id, cek_vade, cek_tutar, cek_banka, cek_sube, cek_hesapno, cek_no, cek_durum, cek_sahibi, "
    "cek_user_ad, cek_aciklama from CEKLERIM "
    "where cek_yon = ?1 and cek_vade_sira between ?2 and ?3 "
    "order by cek_vade_sira desc, cek_id desc");

const char* const kMappedRead = "pragma mmap_size = 1073741824";

void turkishUpper(sqlite3_context* context, int, sqlite3_value** argv)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray upper =
        database::TURKCE_BUYUK_HARF(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

QString sortKey(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

int statusPosition(const QString& statusName)
{
    const int count = qMin<int>(module_ana::DURUM_SAYISI, module_ana::DURUM_ADLARI.size());
    for (int i = 0; i < count; ++i) {
        if (module_ana::DURUM_ADLARI.at(i) == statusName)
            return i;
    }
    return -1;
}

double cachedNumber(const QStringList& values, int position)
{
    if (position < 0 || position >= values.size())
        return 0;
    return values.at(position).trimmed().toDouble();
}

quint32 colourAt(int position)
{
    if (position < 0 || position >= module_ana::DURUM_RENKLERI.size())
        return 0;
    return windows_color::fromText(module_ana::DURUM_RENKLERI.at(position));
}

bool remindedAt(int position)
{
    return cachedNumber(module_ana::DURUM_HATIRLATMALARI, position) != 0;
}

// What a list needs of a cheque's status.
struct StatusLook {
    quint32 colour = 0;
    bool reminded = false;
};

// The status cache worked out once per list, looked up by the UTF-8 bytes a
// record gives (no text made per record); the first equal name wins, and a
// name the cache lacks is black and not reminded.
class StatusLooks {
public:
    StatusLooks()
    {
        const int count = qMin<int>(module_ana::DURUM_SAYISI, module_ana::DURUM_ADLARI.size());
        for (int i = 0; i < count; ++i)
            entries_.push_back({module_ana::DURUM_ADLARI.at(i).toUtf8(), {colourAt(i), remindedAt(i)}});
    }

    StatusLook of(QByteArrayView name) const
    {
        // Names told apart by their length and first bytes before their whole text.
        const quint64 head = headOf(name);
        for (const Entry& entry : entries_) {
            if (entry.head == head && entry.name == name)
                return entry.look;
        }
        return {};
    }

private:
    struct Entry {
        QByteArray name;
        StatusLook look;
        quint64 head = headOf(name);
    };

    static quint64 headOf(QByteArrayView name)
    {
        quint64 head = 0;
        if (!name.isEmpty())
            std::memcpy(&head, name.data(), size_t(std::min<qsizetype>(name.size(), 7)));
        return head | quint64(std::min<qsizetype>(name.size(), 255)) << 56;
    }
    std::vector<Entry> entries_;
};

// The records of one statement, read cell by cell by position: the lists read
// tens of thousands of rows, and a look-up by field name for every cell would
// cost as much as the query itself.
class RecordReader {
public:
    RecordReader(Connection& connection, const QString& statement, const QVariantList& values)
        : connection_(connection), statementText_(statement)
    {
        const int rc = sqlite3_prepare_v2(connection.handle(), statement.toUtf8().constData(), -1, &statement_, nullptr);
        if (rc != SQLITE_OK)
            sqlite_error::raise(connection.handle(), rc, statement, connection.fileName());
        bindValues(statement_, values);
    }
    ~RecordReader() { sqlite3_finalize(statement_); }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool next()
    {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            sqlite_error::raise(connection_.handle(), rc, statementText_, connection_.fileName());
        return false;
    }

    // Valid until the next record.
    QByteArrayView utf8(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return QByteArrayView(text, text ? sqlite3_column_bytes(statement_, column) : 0);
    }

    // The first column, the record's id, as text: an integer id written out
    // here, as SQLite would write it, without SQLite making a text of it first.
    QByteArrayView idText(std::array<char, 24>& buffer) const
    {
        if (sqlite3_column_type(statement_, 0) != SQLITE_INTEGER)
            return utf8(0);
        const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), sqlite3_column_int64(statement_, 0)).ptr;
        return QByteArrayView(buffer.data(), end - buffer.data());
    }

private:
    Connection& connection_;
    QString statementText_;
    sqlite3_stmt* statement_ = nullptr;
};

// A connection to the cheque file as the lists read it.
void openReader(Connection& connection)
{
    connection.Open(connection_strings::reader(QStringLiteral("\\CEKLER.mdb")));
    sqlite3_create_function(connection.handle(), "turkce_buyuk", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            turkishUpper, nullptr, nullptr);
    // The list reads the file's pages where they lie instead of copying each one
    // in: a long list touches most of a large file, some pages many times.
    sqlite3_exec(connection.handle(), kMappedRead, nullptr, nullptr, nullptr);
}

// Starts a read transaction and takes the file's shared lock at once, waiting
// for a writer as long as the connection waits (`wait`) or not at all. While a
// connection holds the lock no other copy of the program can change the file.
bool holdReadLock(Connection& connection, bool wait)
{
    if (!wait)
        sqlite3_busy_timeout(connection.handle(), 0);
    connection.Execute(QStringLiteral("begin"));
    const int rc = sqlite3_exec(connection.handle(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    connection.RollbackTrans();
    if (wait || (rc & 0xFF) != SQLITE_BUSY)
        sqlite_error::raise(connection.handle(), rc, QStringLiteral("select count(*) from sqlite_master"),
                            connection.fileName());
    return false;
}

// How many connections a long list is read on at once.
int partsSideBySide()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

// The connections a list is read on, each in its read transaction, each with
// the due-date range it reads. Parts are read only where every connection saw
// the file in the same state: the first holds the shared lock from before the
// others take theirs, so no writer can commit between; a file in WAL mode (where
// readers do not hold writers off) is read on one connection.
class PartedRead {
public:
    PartedRead(const QString& direction, const QString& from, const QString& to, int mostParts)
    {
        connections_.push_back(std::make_unique<Connection>());
        openReader(*connections_.front());
        Connection& first = *connections_.front();
        ranges_ = journalIsWal(first) ? std::vector<due_ranges::Range>{{from, to}}
                                      : due_ranges::split(first, direction, from, to, mostParts);
        // Opened before any lock is held: opening reads the file and may wait.
        while (connections_.size() < ranges_.size()) {
            connections_.push_back(std::make_unique<Connection>());
            openReader(*connections_.back());
        }
        holdReadLock(*connections_.front(), true);
        for (size_t i = 1; i < connections_.size(); ++i) {
            if (!holdReadLock(*connections_[i], false)) {
                // A writer is about to commit: one connection, which it waits for.
                connections_.resize(1);
                ranges_ = {{from, to}};
                break;
            }
        }
    }
    ~PartedRead()
    {
        for (const auto& connection : connections_)
            connection->RollbackTrans();
    }
    PartedRead(const PartedRead&) = delete;
    PartedRead& operator=(const PartedRead&) = delete;

    size_t parts() const { return ranges_.size(); }
    Connection& connection(size_t part) { return *connections_[part]; }
    const due_ranges::Range& range(size_t part) const { return ranges_[part]; }

private:
    static bool journalIsWal(Connection& connection)
    {
        Recordset mode;
        mode.Open(QStringLiteral("pragma journal_mode"), connection);
        return mode.Text(QStringLiteral("journal_mode")).compare(u"wal", Qt::CaseInsensitive) == 0;
    }

    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<due_ranges::Range> ranges_;
};

// Runs one of the statements above (cek_id, then the columns' fields in column
// order) on one connection and turns its records into rows; `keep` says from
// the status's look whether a record is listed. The cells go from the record
// into the rows as bytes.
template <class Keep>
Listing readPart(Connection& connection, const QString& statement, const QVariantList& values, Keep keep,
                 const StatusLooks& statuses, RowTable storage)
{
    Listing listing;
    listing.rows = std::move(storage);
    RecordReader records(connection, statement, values);
    std::array<QByteArrayView, ColumnCount> cells;
    std::array<char, 24> id;
    QByteArray reformatted;
    while (records.next()) {
        cells[Durum] = records.utf8(1 + Durum);
        const StatusLook status = statuses.of(cells[Durum]);
        if (!keep(status))
            continue;
        for (int column = 0; column < ColumnCount; ++column) {
            if (column != Durum)
                cells[size_t(column)] = records.utf8(1 + column);
        }
        const conversions::ListedAmount amount = conversions::listedAmount(cells[Tutar], reformatted);
        cells[Tutar] = amount.cell;
        if (amount.cents)
            listing.totalCents += *amount.cents;
        listing.rows.append(cells, records.idText(id), status.colour);
        ++listing.count;
    }
    return listing;
}

// Runs a statement whose ?1 is the direction and ?2, ?3 the due-date keys, in
// parts side by side where the list is long, into rows kept in `storage`.
template <class Keep>
Listing read(const QString& statement, const QVariantList& values, Keep keep, int mostParts, RowTable storage = {})
{
    ++queryCount;
    const StatusLooks statuses;
    PartedRead read(values.at(0).toString(), values.at(1).toString(), values.at(2).toString(), mostParts);
    std::vector<RowTable> tables = storage.splitKeptMemory(int(read.parts()));
    const auto readRange = [&](size_t part) {
        QVariantList partValues = values;
        partValues[1] = read.range(part).from;
        partValues[2] = read.range(part).to;
        return readPart(read.connection(part), statement, partValues, keep, statuses, std::move(tables[part]));
    };
    // The other parts on threads of their own while this one reads the first;
    // each waited for before anything here ends, also when a part fails.
    std::vector<std::future<Listing>> others;
    for (size_t part = 1; part < read.parts(); ++part)
        others.push_back(std::async(std::launch::async, readRange, part));
    Listing listing;
    std::exception_ptr failure;
    try {
        listing = readRange(0);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<Listing>& other : others) {
        try {
            Listing part = other.get();
            listing.rows.take(std::move(part.rows));
            listing.count += part.count;
            listing.totalCents += part.totalCents;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    return listing;
}

}  // namespace

const std::array<QString, ColumnCount>& headers()
{
    static const std::array<QString, ColumnCount> all{
        QStringLiteral("VADE TARİHİ"), QStringLiteral("TUTAR"),        QStringLiteral("BANKA"),
        QStringLiteral("ŞUBE"),        QStringLiteral("HESAP NO"),     QStringLiteral("ÇEK NO"),
        QStringLiteral("ÇEK DURUMU"),  QStringLiteral("HESAP SAHİBİ"), QStringLiteral("İŞLEMİ YAPAN"),
        QStringLiteral("AÇIKLAMA")};
    return all;
}

QString Listing::countText() const
{
    return QString::number(count);
}

QString Listing::totalText() const
{
    return conversions::amountText(totalCents) + QStringLiteral(" TL");
}

Listing load(const Filter& filter, RowTable storage)
{
    QString statement = kListSelection;
    QVariantList values{QString::number(filter.direction), sortKey(filter.from), sortKey(filter.to)};
    if (!filter.allBanks) {
        values << database::TURKCE_BUYUK_HARF(filter.bank);
        statement += kListBank.arg(values.size());
    }
    const QString search = database::TURKCE_BUYUK_HARF(filter.search);
    if (search.isEmpty()) {
        statement += kListAnyHolderOrDescription;
    } else {
        values << search;
        statement += kListSearch.arg(values.size());
    }
    statement += kListOrder;
    return read(statement, values, [](const StatusLook&) { return true; }, partsSideBySide(), std::move(storage));
}

Listing dueWithinThreeDays(int direction, const QDate& today)
{
    const QVariantList values{QString::number(direction), sortKey(today), sortKey(today.addDays(3))};
    // Three days of cheques: too few to gain from parts.
    return read(kDueStatement, values, [](const StatusLook& status) { return status.reminded; }, 1);
}

double statusColour(const QString& statusName)
{
    const int position = statusPosition(statusName);
    return position < 0 ? 0 : double(colourAt(position));
}

double statusReminder(const QString& statusName)
{
    return cachedNumber(module_ana::DURUM_HATIRLATMALARI, statusPosition(statusName));
}

TickedTotal tickedTotal(const QList<QString>& tickedAmounts)
{
    TickedTotal total;
    for (const QString& amount : tickedAmounts) {
        ++total.count;
        if (const auto cents = conversions::centsFromText(amount))
            total.cents += *cents;
    }
    return total;
}

int queriesRun()
{
    return queryCount;
}

}  // namespace cheque_list
