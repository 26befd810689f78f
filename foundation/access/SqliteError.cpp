#include "access/SqliteError.h"

#include <QFileInfo>
#include <sqlite3.h>

#include "access/DataError.h"

namespace sqlite_error {

namespace {
struct Wording {
    int code;
    const char* text;
};

// Primary result codes the user can do something about, and what to tell them.
constexpr Wording kWordings[] = {
    {SQLITE_BUSY, "VERİTABANI DOSYASI ŞU AN BAŞKA BİR İŞLEMDE KULLANILIYOR. LÜTFEN BİRAZ SONRA TEKRAR DENEYİN."},
    {SQLITE_LOCKED, "VERİTABANI DOSYASI ŞU AN BAŞKA BİR İŞLEMDE KULLANILIYOR. LÜTFEN BİRAZ SONRA TEKRAR DENEYİN."},
    {SQLITE_CANTOPEN, "VERİTABANI DOSYASI AÇILAMADI."},
    {SQLITE_NOTADB, "VERİTABANI DOSYASI OKUNAMADI: DOSYA BOZUK YA DA BİR VERİTABANI DEĞİL."},
    {SQLITE_CORRUPT, "VERİTABANI DOSYASI OKUNAMADI: DOSYA BOZUK YA DA BİR VERİTABANI DEĞİL."},
    {SQLITE_READONLY, "VERİTABANI DOSYASINA YAZILAMADI: DOSYA YALNIZCA OKUNABİLİR."},
    {SQLITE_PERM, "VERİTABANI DOSYASINA ERİŞİM İZNİ YOK."},
    {SQLITE_IOERR, "VERİTABANI DOSYASI OKUNURKEN YA DA YAZILIRKEN BİR HATA OLUŞTU."},
    {SQLITE_FULL, "DİSKTE YER KALMADI: KAYIT YAPILAMADI."},
};
}  // namespace

void raise(sqlite3* db, int rc, const QString& statement, const QString& fileName)
{
    QString text = QStringLiteral("VERİTABANI İŞLEMİ YAPILAMADI.");
    for (const auto& wording : kWordings) {
        if ((rc & 0xff) == wording.code)
            text = QString::fromUtf8(wording.text);
    }
    if (!fileName.isEmpty())
        text += QStringLiteral("\nDOSYA: ") + QFileInfo(fileName).fileName();
    if (db && (rc & 0xff) != SQLITE_CANTOPEN)
        text += QStringLiteral("\n(") + QString::fromUtf8(sqlite3_errmsg(db)) + u')';
    throw DataError(text, statement);
}

}  // namespace sqlite_error
