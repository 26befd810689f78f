#include "register/core/FirmSearch.h"

#include "foundation/core/datalayer/database.h"

namespace firm_search {

bool matches(const QString& search, const QString& firmName)
{
    if (firmName.isEmpty())
        return false;
    return database::TURKCE_BUYUK_HARF(firmName).contains(database::TURKCE_BUYUK_HARF(search), Qt::CaseSensitive);
}

QList<firms::Firm> matching(const QString& search)
{
    QList<firms::Firm> found;
    for (const firms::Firm& firm : firms::load()) {
        if (matches(search, firm.ad))
            found.append(firm);
    }
    return found;
}

}  // namespace firm_search
