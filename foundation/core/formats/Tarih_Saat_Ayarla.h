#pragma once

// The program fixes its own date and number formats (see formats/Conversions.h)
// instead of rewriting the user's settings; this makes the Turkish locale the
// application's default so that what Qt formats by itself agrees with them.
namespace Tarih_Saat_Ayarla {
void TARIH_FORMATINI_AYARLA();
}
