#include "foundation/core/formats/Tarih_Saat_Ayarla.h"

#include <QLocale>

namespace Tarih_Saat_Ayarla {

void TARIH_FORMATINI_AYARLA()
{
    QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    turkish.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(turkish);
}

}  // namespace Tarih_Saat_Ayarla
