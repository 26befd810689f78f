#pragma once

#include <QChar>
#include <QString>
#include <QVariantList>
#include <functional>

#include "foundation/core/access/Connection.h"

// Test data for the benchmarks: many rows written in one transaction.
inline void fillRows(Connection& connection, int count, const QString& statement,
                     const std::function<QVariantList(int)>& values)
{
    connection.BeginTrans();
    for (int i = 0; i < count; ++i)
        connection.Execute(statement, values(i));
    connection.CommitTrans();
}

// `count` branch names spread over the alphabet ("ŞUBE A 0", "ŞUBE B 1", …) into SUBELER.
inline void insertBranches(Connection& definitions, int count)
{
    fillRows(definitions, count, QStringLiteral("insert into SUBELER (sube_ad) values (?)"), [](int i) {
        return QVariantList{QStringLiteral("ŞUBE %1 %2").arg(QChar(u'A' + i % 26)).arg(i)};
    });
}
