#pragma once

#include <QList>
#include <QString>

#include "definitions/core/Firms.h"

// Which firms the account picker lists for a search text. No widget here.
namespace firm_search {

// True when the search text, in Turkish upper case, occurs letter for letter in
// the firm's name in Turkish upper case. A firm without a name never matches,
// and an empty search matches every other firm.
bool matches(const QString& search, const QString& firmName);

// The firms that match, in name order.
QList<firms::Firm> matching(const QString& search);

}  // namespace firm_search
