#pragma once

#include <QString>
#include <QVariantList>
#include <initializer_list>
#include <utility>

#include "foundation/core/access/Rows.h"
#include "foundation/core/files/ConnectionStrings.h"

// Reading and writing the rows of the definition tables, as every definitions
// window does it: each read through its own connection, each write through
// the data layer's parameter block.
namespace definition_rows {

// Runs `query` with `values` on a database file of the program folder
// (named like "\\tanimlar.mdb"), one call of `visit` per record.
template <class Visit>
void forEach(const QString& file, const QString& query, const QVariantList& values, Visit visit)
{
    forEachRow(connection_strings::reader(file), query, values, visit);
}

// Fills the parameter block with these fields and values, in order, and its count.
void putFields(std::initializer_list<std::pair<QString, QString>> fields);

}  // namespace definition_rows
