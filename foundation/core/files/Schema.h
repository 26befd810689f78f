#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Every database file of the program, its tables and fields, declared once.
// Fields hold text (ids are whole numbers the database assigns, each given to
// one record for good; read back as text they match their quoted form). Only
// SQLite's own collations and functions stand in these declarations, so that
// the standard sqlite3 tool can check, repair and restore every file; names
// take the Turkish order where they are read (foundation/core/sort/NameOrder.h).
namespace schema {

// The schema version a file carries in its user_version once its tables are
// declared as here. 0 is the first delivery, whose name columns used the
// program's own collation and whose due-date key misread some due dates; in 0
// and 1 a deleted record's id went to the next record added.
constexpr int kVersion = 2;

// A column of another table that keeps a table's ids as text: an id found
// there was given once, even when its record is gone.
struct IdHolder {
    QString file;
    QString table;
    QString column;
};

struct Table {
    QString file;      // as the program spells it, e.g. "CEKLER.mdb"
    QString name;
    QString id;        // the column the database numbers, never giving a number twice; empty when none
    QString columns;   // the other columns of its create statement
    QStringList indexes;  // "name(columns)"
    std::vector<IdHolder> idHolders;
};

const std::vector<Table>& tables();
// The tables of one file (its name compared without regard to case).
std::vector<Table> tablesOf(const QString& file);
// Every database file, in the order they are written.
const QStringList& files();
// The files that a blank copy in tmp/ stands in for, in the order they are restored.
const QStringList& restorableFiles();
// The create statements of one file's tables and indexes.
QStringList createStatements(const QString& file);
// The statement that creates the table as declared, under the name `as`.
QString createTableStatement(const Table& table, const QString& as);
// The create statements of one table's indexes.
QStringList indexStatements(const Table& table);

// Lets a failed statement say that its file lacks a table declared here, so
// that the person hears the file is damaged or old rather than that a statement
// failed (sqlite_error::setMissingTableWording). The start calls it once.
void explainMissingTables();

}  // namespace schema
