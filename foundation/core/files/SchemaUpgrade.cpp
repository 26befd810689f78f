#include "foundation/core/files/SchemaUpgrade.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <numeric>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Schema.h"

namespace schema_upgrade {

namespace {

int versionOf(Connection& connection)
{
    Recordset rows;
    rows.Open(QStringLiteral("pragma user_version"), connection);
    return rows.Eof() ? 0 : rows.Field(QStringLiteral("user_version")).toInt();
}

bool hasTable(Connection& connection, const QString& table)
{
    Recordset rows;
    rows.Open(QStringLiteral("select name from sqlite_master where type='table' and name=?"), connection, {table});
    return !rows.Eof();
}

QString quotedName(QString name)
{
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

struct Column {
    QString name;
    QString type;
};

// The columns of a table that hold stored values (not computed from others),
// leaving out an integer primary key: that is the rowid, copied as such.
QList<Column> storedColumns(Connection& connection, const QString& table)
{
    QList<Column> columns;
    Recordset rows;
    rows.Open(QStringLiteral("select name, type, pk from pragma_table_xinfo(?) where hidden = 0"), connection, {table});
    for (; !rows.Eof(); rows.MoveNext()) {
        const QString type = rows.Text(QStringLiteral("type"));
        const bool rowid = rows.Field(QStringLiteral("pk")).toInt() == 1 &&
                           type.compare(QStringLiteral("integer"), Qt::CaseInsensitive) == 0;
        if (!rowid)
            columns.append({rows.Text(QStringLiteral("name")), type});
    }
    return columns;
}

bool hasColumn(const QList<Column>& columns, const QString& name)
{
    return std::any_of(columns.begin(), columns.end(),
                       [&](const Column& column) { return column.name.compare(name, Qt::CaseInsensitive) == 0; });
}

// A name for the new table that nothing in the file uses yet.
QString freeName(Connection& connection, const QString& table)
{
    for (int attempt = 0;; ++attempt) {
        const QString name = table + QStringLiteral("_yeni") + (attempt ? QString::number(attempt) : QString());
        Recordset rows;
        rows.Open(QStringLiteral("select 1 from sqlite_master where name = ? collate nocase"), connection, {name});
        if (rows.Eof())
            return name;
    }
}

// What an administrator may have added to a file with the standard tool: views
// and triggers anywhere in it, and indexes of the tables being rebuilt beyond
// those the schema declares. Kept as the file states them, in the order they
// were made, so that a view on another view follows it.
struct Added {
    QString type;
    QString name;
    QString sql;
};

QList<Added> addedObjects(Connection& connection, const std::vector<schema::Table>& rebuilt)
{
    QStringList declaredIndexes;
    QStringList rebuiltTables;
    for (const schema::Table& table : rebuilt) {
        rebuiltTables << table.name.toLower();
        for (const QString& index : table.indexes)
            declaredIndexes << index.section(u'(', 0, 0).toLower();
    }
    QList<Added> added;
    Recordset rows;
    rows.Open(QStringLiteral("select type, name, tbl_name, sql from sqlite_master where sql is not null "
                             "and type in ('view', 'trigger', 'index') order by rowid"),
              connection);
    for (; !rows.Eof(); rows.MoveNext()) {
        const QString type = rows.Text(QStringLiteral("type"));
        const QString name = rows.Text(QStringLiteral("name"));
        const bool ofRebuiltTable = rebuiltTables.contains(rows.Text(QStringLiteral("tbl_name")).toLower());
        if (type == QLatin1String("index") && (!ofRebuiltTable || declaredIndexes.contains(name.toLower())))
            continue;
        added.append({type, name, rows.Text(QStringLiteral("sql"))});
    }
    return added;
}

// Counts the rows copied and tells whoever follows the upgrade.
class Counter {
public:
    Counter(const QString& file, qint64 total, const ProgressReport& report)
        : progress_{file, 0, total}, report_(report)
    {
        tell();
    }
    void add(qint64 rows)
    {
        progress_.done = qMin(progress_.done + rows, progress_.total);
        tell();
    }

private:
    void tell() const
    {
        if (report_)
            report_(progress_);
    }
    Progress progress_;
    const ProgressReport& report_;
};

qint64 rowCount(Connection& connection, const QString& table)
{
    Recordset rows;
    rows.Open(QStringLiteral("select count(*) as sayi from ") + table, connection);
    return rows.Field(QStringLiteral("sayi")).toLongLong();
}

bool isIndexOf(Connection& connection, const QString& index, const QString& table)
{
    Recordset rows;
    rows.Open(QStringLiteral("select 1 from sqlite_master where type='index' and name=? and tbl_name=?"), connection,
              {index, table});
    return !rows.Eof();
}

// The rowid `count` rows after `rowid` in rowid order; null when there are fewer.
QVariant rowidAfter(Connection& connection, const QString& table, const QVariant& rowid, qint64 count)
{
    Recordset rows;
    rows.Open(QStringLiteral("select rowid as son from %1 where rowid > ? order by rowid limit 1 offset ?").arg(table),
              connection, {rowid, count - 1});
    return rows.Eof() ? QVariant() : rows.Field(QStringLiteral("son"));
}

// Copies the rows in rowid order, a step of kRowsPerStep rows at a time, so that
// a large table tells how far it has come.
void copyRows(Connection& connection, const QString& from, const QString& to, const QString& columns, qint64 rows,
              Counter& counter)
{
    const QString copy = QStringLiteral("insert into %1 (%2) select %2 from %3 where rowid > ?").arg(to, columns, from);
    const QString step = QStringLiteral(" and rowid <= ? order by rowid");
    QVariant last = std::numeric_limits<qint64>::min();
    for (;;) {
        const QVariant stepEnd = rowidAfter(connection, from, last, kRowsPerStep);
        if (stepEnd.isNull()) {
            connection.Execute(copy + QStringLiteral(" order by rowid"), {last});
            counter.add(rows);
            return;
        }
        connection.Execute(copy + step, {last, stepEnd});
        counter.add(kRowsPerStep);
        rows -= kRowsPerStep;
        last = stepEnd;
    }
}

qint64 largestOf(Connection& connection, const QString& query, const QVariantList& values = {})
{
    Recordset rows;
    rows.Open(query, connection, values);
    return rows.Eof() ? 0 : rows.Field(QStringLiteral("enbuyuk")).toLongLong();
}

// The largest id a column of another table keeps as text, counting only the
// texts an id is written as.
qint64 largestIdHeld(Connection& connection, const schema::IdHolder& holder)
{
    const QString column = quotedName(holder.column);
    const QString query = QStringLiteral("select max(cast(%1 as integer)) as enbuyuk from %2 "
                                         "where %1 = cast(cast(%1 as integer) as text)")
                              .arg(column, quotedName(holder.table));
    if (QFileInfo(connection.fileName()).fileName().compare(holder.file, Qt::CaseInsensitive) == 0)
        return hasTable(connection, holder.table) ? largestOf(connection, query) : 0;
    const QString path = connection_string::findIgnoringCase(
        QFileInfo(connection.fileName()).dir().filePath(holder.file));
    if (!QFileInfo(path).isFile())
        return 0;
    Connection other;
    other.Open(connection_string::forFile(path));
    return hasTable(other, holder.table) ? largestOf(other, query) : 0;
}

// The largest id the table is known to have given: the largest there, the one
// SQLite last gave where it keeps count, and any a record elsewhere still
// names. A file written before ids were counted has forgotten a deleted
// largest id that nothing names.
qint64 largestIdGiven(Connection& connection, const schema::Table& table)
{
    qint64 largest = largestOf(connection, QStringLiteral("select max(rowid) as enbuyuk from ") + table.name);
    if (hasTable(connection, QStringLiteral("sqlite_sequence"))) {
        const QString counted = QStringLiteral("select max(seq) as enbuyuk from sqlite_sequence where name = ?");
        largest = qMax(largest, largestOf(connection, counted, {table.name}));
    }
    for (const schema::IdHolder& holder : table.idHolders)
        largest = qMax(largest, largestIdHeld(connection, holder));
    return largest;
}

// The next record of the table gets a number past `largest`.
void numberPast(Connection& connection, const QString& table, qint64 largest)
{
    connection.Execute(QStringLiteral("delete from sqlite_sequence where name = ?"), {table});
    if (largest > 0)
        connection.Execute(QStringLiteral("insert into sqlite_sequence (name, seq) values (?, ?)"), {table, largest});
}

// Creates the table as declared beside the old one with its indexes, copies
// every row with its rowid (the id, where the table has one), and puts the new
// table in the old one's place, numbering past every id known to be given. A
// column an administrator added to the table comes along with its values. The
// indexes are there before the rows: each due-date key is then worked out once
// for both indexes that hold it.
void rebuild(Connection& connection, const schema::Table& table, qint64 rows, Counter& counter)
{
    const qint64 largestId = table.id.isEmpty() ? 0 : largestIdGiven(connection, table);
    const QString fresh = freeName(connection, table.name);
    connection.Execute(schema::createTableStatement(table, fresh));
    const QList<Column> old = storedColumns(connection, table.name);
    const QList<Column> declared = storedColumns(connection, fresh);
    QStringList kept{QStringLiteral("rowid")};
    for (const Column& column : declared) {
        if (hasColumn(old, column.name))
            kept << quotedName(column.name);
    }
    for (const Column& column : old) {
        if (hasColumn(declared, column.name))
            continue;
        connection.Execute(
            QStringLiteral("alter table %1 add column %2 %3").arg(fresh, quotedName(column.name), column.type));
        kept << quotedName(column.name);
    }

    for (const QString& index : table.indexes) {
        const QString name = index.section(u'(', 0, 0);
        if (isIndexOf(connection, name, table.name))
            connection.Execute(QStringLiteral("drop index ") + quotedName(name));
    }
    schema::Table onFresh = table;
    onFresh.name = fresh;
    for (const QString& statement : schema::indexStatements(onFresh))
        connection.Execute(statement);

    copyRows(connection, table.name, fresh, kept.join(QStringLiteral(", ")), rows, counter);
    connection.Execute(QStringLiteral("drop table ") + table.name);
    connection.Execute(QStringLiteral("alter table %1 rename to %2").arg(fresh, table.name));
    if (!table.id.isEmpty())
        numberPast(connection, table.name, largestId);
}

// SQLite's own procedure for any change of a table: within one transaction,
// keep the text of what belongs to or refers to the tables, make each table
// anew, copy its rows, drop the old one, give the new one its name, and make
// again what was kept. The views and triggers go first and come back last, as
// the renaming refuses a file in which one of them names a table that is gone
// for the moment (the indexes and triggers of a table go with it anyway).
void rebuildKeepingWhatWasAdded(Connection& connection, const std::vector<schema::Table>& tables,
                                const ProgressReport& report)
{
    std::vector<qint64> rows;
    for (const schema::Table& table : tables)
        rows.push_back(rowCount(connection, table.name));
    Counter counter(QFileInfo(connection.fileName()).fileName(), std::accumulate(rows.begin(), rows.end(), qint64(0)),
                    report);
    const QList<Added> added = addedObjects(connection, tables);
    for (const Added& object : added) {
        if (object.type != QLatin1String("index"))
            connection.Execute(QStringLiteral("drop %1 if exists %2").arg(object.type, quotedName(object.name)));
    }
    for (size_t i = 0; i < tables.size(); ++i)
        rebuild(connection, tables[i], rows[i], counter);
    for (const char* type : {"index", "view", "trigger"}) {
        for (const Added& object : added) {
            if (object.type == QLatin1String(type))
                connection.Execute(object.sql);
        }
    }
}

}  // namespace

void upgrade(const QString& path, const ProgressReport& report)
{
    Connection connection;
    connection.Open(connection_string::forFile(path));
    if (versionOf(connection) >= schema::kVersion)
        return;
    std::vector<schema::Table> present;
    for (const schema::Table& table : schema::tablesOf(QFileInfo(path).fileName())) {
        if (hasTable(connection, table.name))
            present.push_back(table);
    }
    if (present.empty())
        return;
    try {
        connection.BeginTrans();
        // Another copy of the program starting at the same time may have
        // upgraded the file while this one waited for it.
        if (versionOf(connection) < schema::kVersion) {
            rebuildKeepingWhatWasAdded(connection, present, report);
            connection.Execute(QStringLiteral("pragma user_version = %1").arg(schema::kVersion));
        }
        connection.CommitTrans();
    } catch (const DataError& error) {
        connection.RollbackTrans();
        throw DataError(QStringLiteral("VERİTABANI DOSYASI YENİ SÜRÜME GEÇİRİLEMEDİ; DOSYA OLDUĞU GİBİ BIRAKILDI: ") +
                            QFileInfo(connection.fileName()).fileName() + u'\n' + error.text(),
                        error.statement());
    }
}

void upgradeProgramFolder(const ProgressReport& report)
{
    for (const QString& name : schema::restorableFiles()) {
        const QString path = connection_string::findIgnoringCase(program_folder::file(u'\\' + name));
        if (QFileInfo(path).isFile())
            upgrade(path, report);
    }
}

}  // namespace schema_upgrade
