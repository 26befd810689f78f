#pragma once

#include <QString>
#include <QVariantList>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"

// The way every read goes: a connection of its own, the statement with its
// values, one call of `visit` per row, and both closed before returning.
template <class Visit>
void forEachRow(const QString& connectionString, const QString& statement, const QVariantList& values, Visit visit)
{
    Connection connection;
    connection.Open(connectionString);
    Recordset rows;
    rows.Open(statement, connection, values);
    for (; !rows.Eof(); rows.MoveNext())
        visit(rows);
    rows.Close();
    connection.Close();
}
