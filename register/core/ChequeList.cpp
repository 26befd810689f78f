#include "core/ChequeList.h"

#include <QHash>
#include <sqlite3.h>

#include "access/Connection.h"
#include "access/SqliteError.h"
#include "cache/module_ana.h"
#include "datalayer/database.h"
#include "files/ConnectionStrings.h"
#include "formats/Conversions.h"
#include "ui/WindowsColor.h"

namespace cheque_list {

namespace {

int queryCount = 0;

// Both statements give cek_id, then the fields behind the columns in column order.
// The due-date range is an index look-up on cek_vade_sira (yyyyMMdd); the bank and
// the search text are compared in Turkish upper case by turkce_buyuk. A filter that
// is off is switched off through its value, so the statement text never changes.
const QString kListStatement = QStringLiteral(
    "select cek_id, cek_vade, cek_tutar, cek_banka, cek_sube, cek_hesapno, cek_no, cek_durum, cek_sahibi, "
    "cek_user_ad, cek_aciklama from CEKLERIM "
    "where cek_yon = ?1 and cek_vade_sira between ?2 and ?3 "
    "and (?4 = 1 or turkce_buyuk(cek_banka) = ?5) "
    "and ((cek_aciklama <> '' and (?6 = '' or instr(turkce_buyuk(cek_aciklama), ?6) > 0)) "
    "or (cek_sahibi <> '' and (?6 = '' or instr(turkce_buyuk(cek_sahibi), ?6) > 0))) "
    "order by cek_vade_sira desc, cek_id desc");

const QString kDueStatement = QStringLiteral(
    "select cek_id, cek_vade, cek_tutar, cek_banka, cek_sube, cek_hesapno, cek_no, cek_durum, cek_sahibi, "
    "cek_user_ad, cek_aciklama from CEKLERIM "
    "where cek_yon = ?1 and cek_vade_sira between ?2 and ?3 "
    "order by cek_vade_sira desc, cek_id desc");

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

// Status name → position in the status cache, the first equal entry winning.
QHash<QString, int> statusPositions()
{
    QHash<QString, int> positions;
    const int count = qMin<int>(module_ana::DURUM_SAYISI, module_ana::DURUM_ADLARI.size());
    positions.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!positions.contains(module_ana::DURUM_ADLARI.at(i)))
            positions.insert(module_ana::DURUM_ADLARI.at(i), i);
    }
    return positions;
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

    QString text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement_, column)) : QString();
    }

private:
    Connection& connection_;
    QString statementText_;
    sqlite3_stmt* statement_ = nullptr;
};

// Runs one of the statements above (cek_id, then the columns' fields in column
// order) and turns its records into rows; `keep` says from the status position
// whether a record is listed.
template <class Keep>
Listing read(const QString& statement, const QVariantList& values, Keep keep)
{
    ++queryCount;
    const QHash<QString, int> statuses = statusPositions();
    Listing listing;

    Connection connection;
    connection.Open(connection_strings::reader(QStringLiteral("\\CEKLER.mdb")));
    sqlite3_create_function(connection.handle(), "turkce_buyuk", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            turkishUpper, nullptr, nullptr);
    {
        RecordReader records(connection, statement, values);
        while (records.next()) {
            const int status = statuses.value(records.text(1 + Durum), -1);
            if (!keep(status))
                continue;
            Row row;
            row.id = records.text(0);
            for (int column = 0; column < ColumnCount; ++column)
                row.cells[column] = records.text(1 + column);
            row.cents = conversions::centsFromText(row.cells[Tutar]);
            if (row.cents) {
                row.cells[Tutar] = conversions::amountText(*row.cents);
                listing.totalCents += *row.cents;
            }
            row.colour = colourAt(status);
            listing.rows.append(std::move(row));
        }
    }
    connection.Close();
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
    return QString::number(rows.size());
}

QString Listing::totalText() const
{
    return conversions::amountText(totalCents) + QStringLiteral(" TL");
}

Listing load(const Filter& filter)
{
    const QVariantList values{QString::number(filter.direction),
                              sortKey(filter.from),
                              sortKey(filter.to),
                              filter.allBanks ? 1 : 0,
                              database::TURKCE_BUYUK_HARF(filter.bank),
                              database::TURKCE_BUYUK_HARF(filter.search)};
    return read(kListStatement, values, [](int) { return true; });
}

Listing dueWithinThreeDays(int direction, const QDate& today)
{
    const QVariantList values{QString::number(direction), sortKey(today), sortKey(today.addDays(3))};
    return read(kDueStatement, values, [](int status) { return remindedAt(status); });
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
