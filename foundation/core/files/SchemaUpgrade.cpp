#include "foundation/core/files/SchemaUpgrade.h"

#include <QFileInfo>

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

// The columns of a table that hold stored values (not computed from others),
// leaving out an integer primary key: that is the rowid, copied as such.
QStringList storedColumns(Connection& connection, const QString& table)
{
    QStringList columns;
    Recordset rows;
    rows.Open(QStringLiteral("select name, type, pk from pragma_table_xinfo(?) where hidden = 0"), connection, {table});
    for (; !rows.Eof(); rows.MoveNext()) {
        const bool rowid =
            rows.Field(QStringLiteral("pk")).toInt() == 1 &&
            rows.Text(QStringLiteral("type")).compare(QStringLiteral("integer"), Qt::CaseInsensitive) == 0;
        if (!rowid)
            columns << rows.Text(QStringLiteral("name"));
    }
    return columns;
}

// Creates the table as declared beside the old one, copies every row with its
// rowid (the id, where the table has one), and puts the new table and its
// indexes in the old one's place.
void rebuild(Connection& connection, const schema::Table& table)
{
    const QString fresh = table.name + QStringLiteral("_yeni");
    connection.Execute(QStringLiteral("create table %1 (%2)").arg(fresh, table.columns));
    const QStringList old = storedColumns(connection, table.name);
    QStringList kept{QStringLiteral("rowid")};
    for (const QString& column : storedColumns(connection, fresh)) {
        if (old.contains(column, Qt::CaseInsensitive))
            kept << column;
    }
    const QString list = kept.join(QStringLiteral(", "));
    connection.Execute(
        QStringLiteral("insert into %1 (%2) select %2 from %3 order by rowid").arg(fresh, list, table.name));
    connection.Execute(QStringLiteral("drop table ") + table.name);
    connection.Execute(QStringLiteral("alter table %1 rename to %2").arg(fresh, table.name));
    for (const QString& statement : schema::indexStatements(table))
        connection.Execute(statement);
}

}  // namespace

void upgrade(const QString& path)
{
    Connection connection;
    connection.Open(QStringLiteral("DBQ=") + path);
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
            for (const schema::Table& table : present)
                rebuild(connection, table);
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

void upgradeProgramFolder()
{
    for (const QString& name : schema::restorableFiles()) {
        const QString path = connection_string::findIgnoringCase(program_folder::file(u'\\' + name));
        if (QFileInfo(path).isFile())
            upgrade(path);
    }
}

}  // namespace schema_upgrade
