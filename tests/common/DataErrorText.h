#pragma once

#include <QString>

#include "foundation/core/access/DataError.h"

// The text of the DataError an action raises; "no error" when it raises none.
template <class Action>
QString failureOf(const Action& action)
{
    try {
        action();
    } catch (const DataError& error) {
        return error.text();
    }
    return QStringLiteral("no error");
}
