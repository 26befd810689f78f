#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Every database file of the program, its tables and fields, declared once.
// Fields hold text (ids are whole numbers the database assigns; read back as
// text they match their quoted form); names typed by users order in Turkish.
namespace schema {

struct Table {
    QString file;      // as the program spells it, e.g. "CEKLER.mdb"
    QString name;
    QString columns;   // the column list of its create statement
    QStringList indexes;  // "name(columns)"
};

const std::vector<Table>& tables();
// Every database file, in the order they are written.
const QStringList& files();
// The files that a blank copy in tmp/ stands in for, in the order they are restored.
const QStringList& restorableFiles();
// The create statements of one file's tables and indexes.
QStringList createStatements(const QString& file);

}  // namespace schema
