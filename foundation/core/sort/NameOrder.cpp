#include "foundation/core/sort/NameOrder.h"

#include <QCollator>
#include <QLocale>

#include "foundation/core/datalayer/database.h"

namespace name_order {

int compare(QStringView a, QStringView b)
{
    static const QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    return collator.compare(a, b);
}

bool beginsWith(QStringView name, QStringView typed)
{
    return database::TURKCE_BUYUK_HARF(name.left(typed.size()).toString()) ==
           database::TURKCE_BUYUK_HARF(typed.toString());
}

}  // namespace name_order
