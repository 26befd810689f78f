#include "register/core/ChequeList.h"

#include <QThread>
#include <algorithm>
#include <charconv>
#include <future>
#include <cstring>
#include <sqlite3.h>
#include <vector>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/SqliteError.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/formats/ColorValue.h"
#include "foundation/core/formats/Conversions.h"
#include "register/core/DueRanges.h"
#include "register/core/PartedRead.h"

namespace cheque_list {

namespace {

int queryCount = 0;

// Both lists read cek_id, then the fields behind the columns in column order,
// over one stretch of the list's order: ?1 is the direction, ?2 to ?4 say the
// stretch, the filter's values follow from ?5 on. Each stretch is an index
// look-up (cekler_yon_vade: the direction, the due key, then cek_id) read in
// the index's order. The bank and the search text are compared in Turkish upper
// case by turkce_buyuk; a filter that is off leaves its condition out of the
// statement: no record is tested for it.
const QString kListColumns = QStringLiteral(
    "select cek_id, cek_vade, cek_tutar, cek_banka, cek_sube, cek_hesapno, cek_no, cek_durum, cek_sahibi, "
    "cek_user_ad, cek_aciklama from CEKLERIM where cek_yon = ?1 and ");
// A day from one id to another (an equal due key lets the look-up go on to the ids).
const QString kDayStretch = QStringLiteral("cek_vade_sira = ?2 and cek_id between ?3 and ?4");
// Whole days, each end day included or not.
const QString kDaysStretch = QStringLiteral("cek_vade_sira %1 ?2 and cek_vade_sira %2 ?3");
constexpr int kFirstFilterValue = 5;
const QString kListBank = QStringLiteral(" and turkce_buyuk(cek_banka) = ?%1");
const QString kListAnyHolderOrDescription = QStringLiteral(" and (cek_aciklama <> '' or cek_sahibi <> '')");
const QString kListSearch = QStringLiteral(
    " and ((cek_aciklama <> '' and instr(turkce_buyuk(cek_aciklama), ?%1) > 0) "
    "or (cek_sahibi <> '' and instr(turkce_buyuk(cek_sahibi), ?%1) > 0))");
const QString kListOrder = QStringLiteral(" order by cek_vade_sira desc, cek_id desc");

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

// What a list reads: the cheques of a direction due within [from, to] (yyyyMMdd
// keys) that the filter's conditions let through.
struct ListQuery {
    QString direction;
    QString from;
    QString to;
    QString filters;  // conditions added to the statement, " and ..."
    QVariantList filterValues;
};

// One statement's stretch of the list's order, and its values ?2 to ?4.
struct Stretch {
    QString condition;
    QVariantList values;
};

Stretch day(const QString& key, qint64 fromId, qint64 toId)
{
    return {kDayStretch, {key, fromId, toId}};
}

Stretch days(const QString& from, bool withFrom, const QString& to, bool withTo)
{
    return {kDaysStretch.arg(withFrom ? u">=" : u">", withTo ? u"<=" : u"<"), {from, to, QVariant()}};
}

// The statements that read a range one after another, in the list's order:
// its upper day from its id down, the whole days between, its lower day down
// to its id. A range of whole days is one statement.
std::vector<Stretch> stretchesOf(const due_ranges::Range& range)
{
    const due_ranges::Bound& upper = range.upper;
    const due_ranges::Bound& lower = range.lower;
    const bool wholeUpperDay = upper.id == due_ranges::kHighestId;
    const bool wholeLowerDay = lower.id == due_ranges::kLowestId;
    if (upper.key == lower.key && !(wholeUpperDay && wholeLowerDay))
        return {day(upper.key, lower.id, upper.id)};
    std::vector<Stretch> stretches;
    if (!wholeUpperDay)
        stretches.push_back(day(upper.key, due_ranges::kLowestId, upper.id));
    stretches.push_back(days(lower.key, wholeLowerDay, upper.key, wholeUpperDay));
    if (!wholeLowerDay)
        stretches.push_back(day(lower.key, lower.id, due_ranges::kHighestId));
    return stretches;
}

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

// How many connections a long list is read on at once.
int partsSideBySide()
{
    if (parted_read::partsAtMost() > 0)
        return parted_read::partsAtMost();
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

// Reads the cheques of one range of a list on one connection and turns them
// into rows; `keep` says from the status's look whether a record is listed.
// The cells go from the record into the rows as bytes.
template <class Keep>
Listing readRange(Connection& connection, const ListQuery& query, const due_ranges::Range& range, Keep keep,
                  const StatusLooks& statuses, RowTable storage)
{
    Listing listing;
    listing.rows = std::move(storage);
    std::array<QByteArrayView, ColumnCount> cells;
    std::array<char, 24> id;
    QByteArray reformatted;
    for (const Stretch& stretch : stretchesOf(range)) {
        RecordReader records(connection, kListColumns + stretch.condition + query.filters + kListOrder,
                             QVariantList{query.direction} + stretch.values + query.filterValues);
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
    }
    return listing;
}

// Reads a list, in parts side by side where it is long, into rows kept in `storage`.
template <class Keep>
Listing read(const ListQuery& query, Keep keep, int mostParts, RowTable storage = {})
{
    ++queryCount;
    const StatusLooks statuses;
    PartedRead read(openReader, query.direction, query.from, query.to, mostParts);
    const size_t parts = read.parts();
    std::vector<RowTable> tables = storage.splitKeptMemory(int(parts));
    std::vector<Listing> listings(parts);
    const auto readPart = [&](size_t part) {
        listings[part] = readRange(read.connection(part), query, read.range(part), keep, statuses,
                                   std::move(tables[part]));
    };
    // The other parts on threads of their own while this one reads the first;
    // a part whose thread cannot be started (the system refuses one) is read
    // here after the first. Every thread is waited for before anything here
    // ends, also when a part fails.
    std::vector<std::future<void>> threads(parts);
    std::vector<size_t> here{0};
    for (size_t part = 1; part < parts; ++part) {
        try {
            threads[part] = parted_read::startThread([&readPart, part] { readPart(part); });
        } catch (...) {
            here.push_back(part);
        }
    }
    std::exception_ptr failure;
    try {
        for (const size_t part : here)
            readPart(part);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<void>& thread : threads) {
        try {
            if (thread.valid())
                thread.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    Listing listing = std::move(listings.front());
    int count = 0;
    for (const Listing& part : listings)
        count += part.count;
    listing.rows.reserve(count);
    for (size_t part = 1; part < parts; ++part) {
        listing.rows.take(std::move(listings[part].rows));
        listing.count += listings[part].count;
        listing.totalCents += listings[part].totalCents;
    }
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
    ListQuery query{QString::number(filter.direction), sortKey(filter.from), sortKey(filter.to), {}, {}};
    if (!filter.allBanks) {
        query.filterValues << database::TURKCE_BUYUK_HARF(filter.bank);
        query.filters += kListBank.arg(kFirstFilterValue + query.filterValues.size() - 1);
    }
    const QString search = database::TURKCE_BUYUK_HARF(filter.search);
    if (search.isEmpty()) {
        query.filters += kListAnyHolderOrDescription;
    } else {
        query.filterValues << search;
        query.filters += kListSearch.arg(kFirstFilterValue + query.filterValues.size() - 1);
    }
    return read(query, [](const StatusLook&) { return true; }, partsSideBySide(), std::move(storage));
}

Listing dueWithinThreeDays(int direction, const QDate& today)
{
    const ListQuery query{QString::number(direction), sortKey(today), sortKey(today.addDays(3)), {}, {}};
    // Three days of cheques: too few to gain from parts.
    return read(query, [](const StatusLook& status) { return status.reminded; }, 1);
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
