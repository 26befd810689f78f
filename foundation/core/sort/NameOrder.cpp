#include "foundation/core/sort/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace name_order {

int compare(QStringView a, QStringView b)
{
    static const QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    return collator.compare(a, b);
}

}  // namespace name_order
