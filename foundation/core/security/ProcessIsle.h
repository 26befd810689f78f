#pragma once

#include <QString>

// Every password passes through here before it is stored or compared.
// What is stored is a salted, slow hash of the text as typed, never the text.
namespace ProcessIsle {

// The hash to store for `sifre`.
QString SIFREYI_KODLA(const QString& sifre, const QString& anahtar_kelime, int kip);
// A stored password as the program keeps it in memory: the stored hash, unchanged.
QString SIFREYI_COZ(const QString& sifre, const QString& anahtar_kelime, int kip);
// True when `yazilan`, exactly as typed (case and blanks count), is the password
// whose hash is `saklanan`. An empty or damaged hash accepts nothing.
bool SIFRE_DOGRULA(const QString& yazilan, const QString& saklanan);

}  // namespace ProcessIsle
