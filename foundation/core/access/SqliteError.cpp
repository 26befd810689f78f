#include "foundation/core/access/SqliteError.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include "foundation/core/access/DataError.h"
#include "foundation/core/files/Schema.h"

namespace sqlite_error {

namespace {
struct Wording {
    int code;
    const char* text;
};

// Result codes the user can do something about, and what to tell them. An
// extended code (a readonly folder) is looked for before its primary code.
constexpr Wording kWordings[] = {
    {SQLITE_BUSY, "VERİTABANI DOSYASI ŞU AN BAŞKA BİR İŞLEMDE KULLANILIYOR. LÜTFEN BİRAZ SONRA TEKRAR DENEYİN."},
    {SQLITE_LOCKED, "VERİTABANI DOSYASI ŞU AN BAŞKA BİR İŞLEMDE KULLANILIYOR. LÜTFEN BİRAZ SONRA TEKRAR DENEYİN."},
    {SQLITE_CANTOPEN, "VERİTABANI DOSYASI AÇILAMADI."},
    {SQLITE_NOTADB, "VERİTABANI DOSYASI OKUNAMADI: DOSYA BOZUK YA DA BİR VERİTABANI DEĞİL."},
    {SQLITE_CORRUPT, "VERİTABANI DOSYASI OKUNAMADI: DOSYA BOZUK YA DA BİR VERİTABANI DEĞİL."},
    {SQLITE_READONLY_DIRECTORY, "VERİTABANI DOSYASININ KLASÖRÜNE YAZILAMADI: KLASÖR YALNIZCA OKUNABİLİR."},
    {SQLITE_READONLY, "VERİTABANI DOSYASINA YAZILAMADI: DOSYA YALNIZCA OKUNABİLİR."},
    {SQLITE_PERM, "VERİTABANI DOSYASINA ERİŞİM İZNİ YOK."},
    {SQLITE_IOERR, "VERİTABANI DOSYASI OKUNURKEN YA DA YAZILIRKEN BİR HATA OLUŞTU."},
    {SQLITE_FULL, "DİSKTE YER KALMADI: KAYIT YAPILAMADI."},
};

int tableCount(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "select count(*) from sqlite_master where type='table'", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

bool isDeclared(const QString& table)
{
    for (const schema::Table& declared : schema::tables()) {
        if (declared.name.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A file without tables, or without one the program always keeps there, is not
// what it should be: say so rather than what the statement missed.
QString missingTable(sqlite3* db, const QString& message)
{
    static const QString prefix = QStringLiteral("no such table: ");
    if (!message.startsWith(prefix))
        return {};
    if (tableCount(db) == 0)
        return QStringLiteral("VERİTABANI DOSYASI BOŞ YA DA BOZUK: İÇİNDE HİÇ TABLO YOK.");
    const QString table = message.mid(prefix.size()).section(u'.', -1);
    if (!isDeclared(table))
        return {};
    return QStringLiteral("VERİTABANI DOSYASI BOZUK YA DA ESKİ: İÇİNDE %1 TABLOSU YOK.").arg(table);
}

QString wording(int code)
{
    for (const auto& wording : kWordings) {
        if (code == wording.code)
            return QString::fromUtf8(wording.text);
    }
    return {};
}
}  // namespace

void raise(sqlite3* db, int rc, const QString& statement, const QString& fileName)
{
    const int primary = rc & 0xff;
    const int extended = db && (sqlite3_extended_errcode(db) & 0xff) == primary ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();

    // A file or folder found at fault is described in full; SQLite's own words,
    // which would blame the database, are left out then.
    QString text = primary == SQLITE_ERROR && db ? missingTable(db, message) : QString();
    const bool faultFound = !text.isEmpty() || extended == SQLITE_READONLY_DIRECTORY;
    if (text.isEmpty())
        text = wording(extended);
    if (text.isEmpty())
        text = wording(primary);
    if (text.isEmpty())
        text = QStringLiteral("VERİTABANI İŞLEMİ YAPILAMADI.");
    if (extended == SQLITE_READONLY_DIRECTORY && !fileName.isEmpty())
        text += QStringLiteral("\nKLASÖR: ") + QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
    if (!fileName.isEmpty())
        text += QStringLiteral("\nDOSYA: ") + QFileInfo(fileName).fileName();
    if (db && primary != SQLITE_CANTOPEN && !faultFound)
        text += QStringLiteral("\n(") + message + u')';
    throw DataError(text, statement);
}

}  // namespace sqlite_error
