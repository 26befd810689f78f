#include "foundation/core/datalayer/Snapshot.h"

#include "foundation/core/access/Recordset.h"

namespace database {

Snapshot Snapshot::of(const Recordset& row, const QStringList& columns)
{
    Snapshot snapshot;
    for (const QString& column : columns)
        snapshot.columns_.append({column, row.Field(column)});
    return snapshot;
}

void Snapshot::set(const QString& column, const QVariant& value)
{
    for (auto& [name, stored] : columns_) {
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            stored = value;
            return;
        }
    }
    columns_.append({column, value});
}

QVariant Snapshot::value(const QString& column) const
{
    for (const auto& [name, stored] : columns_) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return {};
}

}  // namespace database
