#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Report;

// The rows a report prints, read before it is laid out.
namespace report_data {

struct Table {
    QStringList fields;        // the fields the report shows, upper case
    QList<QStringList> rows;   // one value per field, in that order

    int fieldIndex(const QString& field) const;
};

// Data sets by name, upper case.
using Tables = QHash<QString, Table>;

// A field reference in a memo text: [DATASET."FIELD"].
struct FieldReference {
    QString dataSet;
    QString field;
};
// The data-set field a bracketed expression names; nothing when it names none.
std::optional<FieldReference> fieldReference(const QString& expression);

// Opens every query a data band prints, through the connection string of the
// query's database object, and reads the fields the memos show. Raises
// ReportError with a Turkish text when a data set, database, table or field
// cannot be found or read.
Tables load(const Report& report);

}  // namespace report_data
