#include "foundation/core/security/ProcessIsle.h"

#include <sodium.h>

#include "foundation/core/access/DataError.h"

namespace ProcessIsle {

namespace {
void ensureReady()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw DataError(QStringLiteral("ŞİFRELEME KİTAPLIĞI BAŞLATILAMADI."));
}
}  // namespace

QString SIFREYI_KODLA(const QString& sifre, const QString&, int)
{
    ensureReady();
    const QByteArray typed = sifre.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, typed.constData(), (unsigned long long)typed.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DataError(QStringLiteral("ŞİFRE KAYDA HAZIRLANAMADI: BELLEK YETERSİZ."));
    return QString::fromLatin1(hash);
}

QString SIFREYI_COZ(const QString& sifre, const QString&, int)
{
    return sifre;
}

bool SIFRE_DOGRULA(const QString& yazilan, const QString& saklanan)
{
    ensureReady();
    const QByteArray hash = saklanan.toLatin1();
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray typed = yazilan.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), typed.constData(), (unsigned long long)typed.size()) == 0;
}

}  // namespace ProcessIsle
