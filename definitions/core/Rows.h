#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QList>
#include <optional>
#include <utility>

#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Rows.h"
#include "foundation/core/datalayer/Snapshot.h"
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

// The record with the key value `key` as an editor opens it: `make` turns its
// row into the record, and the snapshot notes the stored `columns`. Raises
// RecordGone when no row has the key value (another copy of the program deleted
// the record); with several rows, the last one read.
template <class Make>
auto open(const QString& file, const QString& query, const QString& key, const QStringList& columns, Make make)
{
    using Record = decltype(make(std::declval<const Recordset&>()));
    std::optional<database::Opened<Record>> opened;
    forEach(file, query, {key}, [&](const Recordset& row) {
        opened = database::Opened<Record>{make(row), database::Snapshot::of(row, columns)};
    });
    if (!opened)
        throw RecordGone::whenOpening(query);
    return *std::move(opened);
}

// Fills the parameter block with these fields and values, in order, and its count.
void putFields(const QList<std::pair<QString, QString>>& fields);

}  // namespace definition_rows
