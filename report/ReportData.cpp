#include "report/ReportData.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/SqliteError.h"
#include "report/Report.h"

namespace report_data {

int Table::fieldIndex(const QString& field) const
{
    return int(fields_.indexOf(field.toUpper()));
}

QStringView Table::value(int row, int field) const
{
    const qsizetype index = qsizetype(row) * fields_.size() + field;
    const qsizetype start = index == 0 ? 0 : ends_[size_t(index - 1)];
    return QStringView(values_).mid(start, ends_[size_t(index)] - start);
}

void Table::appendValue(QStringView value)
{
    values_.append(value);
    ends_.push_back(values_.size());
}

std::optional<FieldReference> fieldReference(const QString& expression)
{
    static const QRegularExpression form(QStringLiteral(R"re(^\s*([^".\[\]]+?)\s*\.\s*"([^"]+)"\s*$)re"));
    const auto match = form.match(expression);
    if (!match.hasMatch())
        return std::nullopt;
    return FieldReference{match.captured(1).toUpper(), match.captured(2).trimmed().toUpper()};
}

namespace {

// Rows read at a time: enough to lay out many pages, few enough that the
// first page does not wait.
constexpr int kBatch = 2000;

// Every [DATASET."FIELD"] of every memo, by data set.
QHash<QString, QStringList> referencedFields(const Report& report)
{
    static const QRegularExpression bracket(QStringLiteral(R"(\[([^\[\]]*)\])"));
    QHash<QString, QStringList> fields;
    report.root().forEachDescendant([&](const ReportObject& object) {
        if (!object.is(report_class::kMemoView))
            return;
        for (const auto& match : bracket.globalMatch(object.property(report_property::kText))) {
            if (const auto reference = fieldReference(match.captured(1))) {
                QStringList& list = fields[reference->dataSet];
                if (!list.contains(reference->field))
                    list.append(reference->field);
            }
        }
    });
    return fields;
}

const ReportObject& objectOfClass(const Report& report, const QString& name, const QString& className,
                                  const QString& missingText)
{
    const ReportObject* object = report.findObject(name);
    if (!object || !object->is(className))
        throw ReportError(missingText + name);
    return *object;
}

// A report only reads. Its file may come from someone else, so SQLite itself
// judges each query: one statement that gives rows and changes nothing.
ReportError notOnlyReading(const QString& query)
{
    return ReportError(QStringLiteral("RAPOR SORGUSU GEÇERSİZ: ") + query +
                       QStringLiteral("\nRAPOR YALNIZCA VERİ OKUYAN TEK BİR SORGU ÇALIŞTIRIR; BU SORGU ÇALIŞTIRILMADI."));
}

ReportError unreadable(const DataError& error)
{
    return ReportError(QStringLiteral("RAPOR VERİSİ OKUNAMADI: ") + error.text());
}

}  // namespace

// One data set's query, open from the first batch to the last.
struct DataSets::Source {
    Table table;
    Connection connection;
    sqlite3_stmt* rows = nullptr;
    std::vector<int> columns;  // the result column of each field
    QString sql;
    std::optional<qint64> total;

    ~Source() { close(); }

    void open(const QString& connectionString, const ReportObject& query, const QStringList& fields)
    {
        table = Table(fields);
        bool onlyReads = false;
        try {
            // Whatever file the report names, nothing through it changes the file.
            connection.Open(connectionString, Connection::Mode::ReadOnly);
            onlyReads = prepare(query.property(report_property::kSql));
            if (onlyReads) {
                for (const QString& field : fields)
                    columns.push_back(column(field));
            }
        } catch (const DataError& error) {
            close();
            throw unreadable(error);
        }
        if (!onlyReads) {
            close();
            throw notOnlyReading(query.name());
        }
    }

    bool done() const { return !rows; }

    // Counted when first asked, not on opening: counting half a million rows
    // held back the first page. Once every row is read, they are the count.
    qint64 rowsInAll()
    {
        if (!total) {
            try {
                total = done() ? table.rowCount() : count();
            } catch (const DataError& error) {
                throw unreadable(error);
            }
        }
        return *total;
    }

    void readBatch()
    {
        if (done())
            return;
        QString value;
        for (int read = 0; read < kBatch; ++read) {
            const int rc = sqlite3_step(rows);
            if (rc == SQLITE_DONE) {
                close();
                return;
            }
            if (rc != SQLITE_ROW)
                fail(rc);
            table.beginRow();
            for (int column : columns) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
                value = text ? QString::fromUtf8(text, sqlite3_column_bytes(rows, column)) : QString();
                table.appendValue(value);
            }
        }
    }

    void close()
    {
        sqlite3_finalize(rows);
        rows = nullptr;
        connection.Close();
    }

private:
    qint64 count()
    {
        sqlite3_stmt* counting = nullptr;
        // On lines of their own: a comment at the query's end ends there.
        const QString text = QStringLiteral("select count(*) from (\n") + sql + QStringLiteral("\n)");
        int rc = sqlite3_prepare_v2(connection.handle(), text.toUtf8().constData(), -1, &counting, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(counting);
        const qint64 rowCount = rc == SQLITE_ROW ? sqlite3_column_int64(counting, 0) : 0;
        sqlite3_finalize(counting);
        if (rc != SQLITE_ROW)
            sqlite_error::raise(connection.handle(), rc, text, connection.fileName());
        return rowCount;
    }

    // Prepares the query; whether it is one statement that gives rows and, as
    // SQLite sees it, changes nothing.
    bool prepare(const QString& text)
    {
        sql = text;
        const QByteArray utf8 = text.toUtf8();
        const char* rest = nullptr;
        const int rc = sqlite3_prepare_v2(connection.handle(), utf8.constData(), int(utf8.size()), &rows, &rest);
        if (rc != SQLITE_OK)
            sqlite_error::raise(connection.handle(), rc, sql, connection.fileName());
        if (!rows)
            return false;  // no statement at all
        // The statement alone, without a closing ";", so that the count can hold it.
        sql = QString::fromUtf8(sqlite3_sql(rows)).trimmed();
        while (sql.endsWith(u';'))
            sql.chop(1);
        return sqlite3_stmt_readonly(rows) && sqlite3_column_count(rows) > 0 && !holdsAStatement(rest);
    }

    // Whether the text after the first statement holds another (or what SQLite
    // cannot read), rather than only blanks and comments.
    bool holdsAStatement(const char* text) const
    {
        sqlite3_stmt* next = nullptr;
        const int rc = sqlite3_prepare_v2(connection.handle(), text, -1, &next, nullptr);
        sqlite3_finalize(next);
        return rc != SQLITE_OK || next;
    }

    int column(const QString& field) const
    {
        for (int i = 0; i < sqlite3_column_count(rows); ++i) {
            if (QString::fromUtf8(sqlite3_column_name(rows, i)).compare(field, Qt::CaseInsensitive) == 0)
                return i;
        }
        throw DataError(QStringLiteral("ALAN BULUNAMADI: ") + field, sql);
    }

    [[noreturn]] void fail(int rc)
    {
        try {
            sqlite_error::raise(connection.handle(), rc, sql, connection.fileName());
        } catch (const DataError& error) {
            close();
            throw unreadable(error);
        }
    }
};

DataSets::DataSets(const Report& report)
{
    const QHash<QString, QStringList> fields = referencedFields(report);
    report.root().forEachDescendant([&](const ReportObject& band) {
        if (!band.is(report_class::kMasterData))
            return;
        const QString dataSet = band.property(report_property::kDataSet).trimmed();
        if (dataSet.isEmpty() || sources_.contains(dataSet.toUpper()))
            return;
        const ReportObject& query = objectOfClass(report, dataSet, report_class::kQuery,
                                                  QStringLiteral("RAPOR ŞABLONUNDA VERİ KÜMESİ BULUNAMADI: "));
        const ReportObject& database =
            objectOfClass(report, query.property(report_property::kDatabase), report_class::kDatabase,
                          QStringLiteral("RAPOR ŞABLONUNDA VERİTABANI NESNESİ BULUNAMADI: "));
        auto source = std::make_shared<Source>();
        source->open(database.property(report_property::kConnectionString), query, fields.value(dataSet.toUpper()));
        sources_.insert(dataSet.toUpper(), source);
    });
}

DataSets::~DataSets() = default;

bool DataSets::contains(const QString& dataSet) const
{
    return sources_.contains(dataSet);
}

const Table* DataSets::rowsUpTo(const QString& dataSet, int row)
{
    const auto found = sources_.constFind(dataSet);
    if (found == sources_.cend())
        return nullptr;
    Source& source = **found;
    while (source.table.rowCount() <= row && !source.done())
        source.readBatch();
    return &source.table;
}

void DataSets::readAll()
{
    for (const auto& source : std::as_const(sources_)) {
        while (!source->done())
            source->readBatch();
    }
}

qint64 DataSets::totalRows()
{
    qint64 total = 0;
    for (const auto& source : std::as_const(sources_))
        total += source->rowsInAll();
    return total;
}

}  // namespace report_data
