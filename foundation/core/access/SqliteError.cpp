#include "foundation/core/access/SqliteError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <sqlite3.h>
#include <unistd.h>

#include "foundation/core/access/DataError.h"

namespace sqlite_error {

namespace {

// What the failure says about the file and where it lives, looked at only when
// a cause asks for it.
enum class When {
    Always,
    DiskReadOnly,     // the disk holding the file is mounted read-only
    FileReadOnly,     // the file may not be written by this user
    NoPermission,     // the system refused to open it (EACCES, EPERM)
};

// What the text names besides the file: nothing more, the folder holding it,
// or the disk (its mount point).
enum class AtFault { File, Folder, Disk };

struct Cause {
    int code;  // an extended result code, or a primary one for all of its kind
    When when;
    const char* text;
    AtFault atFault;
};

constexpr char kInUse[] = "VERİTABANI DOSYASI ŞU AN BAŞKA BİR İŞLEMDE KULLANILIYOR. LÜTFEN BİRAZ SONRA TEKRAR DENEYİN.";
constexpr char kDiskReadOnly[] = "VERİTABANI DOSYASINA YAZILAMADI: DOSYANIN BULUNDUĞU DİSK YALNIZCA OKUNABİLİR.";

// The results a person can do something about, and what to tell them. The first
// row whose code matches (the extended code is tried before the primary one) and
// whose condition holds gives the text.
constexpr Cause kCauses[] = {
    {SQLITE_BUSY, When::Always, kInUse, AtFault::File},
    {SQLITE_LOCKED, When::Always, kInUse, AtFault::File},
    {SQLITE_READONLY, When::DiskReadOnly, kDiskReadOnly, AtFault::Disk},
    {SQLITE_READONLY_DIRECTORY, When::Always, "VERİTABANI DOSYASININ KLASÖRÜNE YAZILAMADI: KLASÖR YALNIZCA OKUNABİLİR.",
     AtFault::Folder},
    {SQLITE_READONLY_DBMOVED, When::Always, "VERİTABANI DOSYASI AÇIKKEN TAŞINDI YA DA SİLİNDİ: KAYIT YAPILAMADI.",
     AtFault::File},
    {SQLITE_READONLY, When::FileReadOnly, "VERİTABANI DOSYASINA YAZILAMADI: DOSYA YALNIZCA OKUNABİLİR.", AtFault::File},
    {SQLITE_READONLY, When::Always, "VERİTABANI DOSYASINA YAZILAMADI.", AtFault::File},
    {SQLITE_NOTADB, When::Always, "VERİTABANI DOSYASI OKUNAMADI: DOSYA BOZUK YA DA BİR VERİTABANI DEĞİL.",
     AtFault::File},
    {SQLITE_CORRUPT, When::Always, "VERİTABANI DOSYASI BOZUK: BİR BÖLÜMÜ OKUNAMADI.", AtFault::File},
    {SQLITE_FULL, When::Always, "DİSKTE YER KALMADI: KAYIT YAPILAMADI.", AtFault::Disk},
    {SQLITE_CANTOPEN, When::DiskReadOnly, kDiskReadOnly, AtFault::Disk},
    {SQLITE_CANTOPEN, When::NoPermission, "VERİTABANI DOSYASINI AÇMA İZNİ YOK.", AtFault::File},
    {SQLITE_CANTOPEN, When::Always, "VERİTABANI DOSYASI AÇILAMADI.", AtFault::File},
    {SQLITE_PERM, When::Always, "VERİTABANI DOSYASINA ERİŞİM İZNİ YOK.", AtFault::File},
    {SQLITE_IOERR, When::DiskReadOnly, kDiskReadOnly, AtFault::Disk},
    {SQLITE_IOERR, When::Always, "VERİTABANI DOSYASI OKUNURKEN YA DA YAZILIRKEN BİR HATA OLUŞTU.", AtFault::File},
};

struct Failure {
    sqlite3* db;
    int primary;
    int extended;
    QString fileName;
};

bool holds(When when, const Failure& failure)
{
    switch (when) {
    case When::Always:
        return true;
    case When::DiskReadOnly:
        return !failure.fileName.isEmpty() && QStorageInfo(QFileInfo(failure.fileName).absolutePath()).isReadOnly();
    case When::FileReadOnly:
        return !failure.fileName.isEmpty() &&
               ::euidaccess(QFile::encodeName(failure.fileName).constData(), W_OK) != 0;
    case When::NoPermission: {
        const int error = failure.db ? sqlite3_system_errno(failure.db) : 0;
        return error == EACCES || error == EPERM;
    }
    }
    return false;
}

const Cause* causeOf(const Failure& failure)
{
    for (const int code : {failure.extended, failure.primary}) {
        for (const Cause& cause : kCauses) {
            if (cause.code == code && holds(cause.when, failure))
                return &cause;
        }
    }
    return nullptr;
}

QString atFaultLine(AtFault atFault, const QString& fileName)
{
    const QFileInfo file(fileName);
    switch (atFault) {
    case AtFault::File:
        return {};
    case AtFault::Folder:
        return QStringLiteral("\nKLASÖR: ") + QDir::toNativeSeparators(file.absolutePath());
    case AtFault::Disk:
        return QStringLiteral("\nDİSK: ") + QDir::toNativeSeparators(QStorageInfo(file.absolutePath()).rootPath());
    }
    return {};
}

MissingTableWording& missingTableWording()
{
    static MissingTableWording wording;
    return wording;
}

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

// What a statement missed in the file, for the messages SQLite gives it in its
// own words: the names they hold, the rest said in Turkish.
struct Missed {
    const char* pattern;
    const char* text;
};

const Missed kMissed[] = {
    {R"(^no such table: (?:\w+\.)?(.+)$)", "VERİTABANI DOSYASINDA %1 TABLOSU YOK."},
    {R"(^no such column: (.+)$)", "VERİTABANI DOSYASINDA %1 ALANI YOK."},
    {R"(^table (.+) has no column named (.+)$)", "%1 TABLOSUNDA %2 ALANI YOK."},
    {R"(^(?:table|index|view|trigger) (.+) already exists$)", "%1 ADINDA BAŞKA BİR NESNE ZATEN VAR."},
    {R"(^there is already an? (?:table|index) named (.+)$)", "%1 ADINDA BAŞKA BİR NESNE ZATEN VAR."},
    {R"(^use DROP VIEW to delete view (.+)$)", "%1 BİR TABLO DEĞİL, BİR GÖRÜNÜM."},
    {R"(^cannot modify (.+) because it is a view$)", "%1 BİR TABLO DEĞİL, BİR GÖRÜNÜM."},
    {R"(^use DROP TABLE to delete table (.+)$)", "%1 BİR GÖRÜNÜM DEĞİL, BİR TABLO."},
};

QString missedText(const QString& message)
{
    for (const Missed& missed : kMissed) {
        const QRegularExpressionMatch match = QRegularExpression(QString::fromUtf8(missed.pattern)).match(message);
        if (!match.hasMatch())
            continue;
        QString text = QString::fromUtf8(missed.text);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            text = text.arg(match.captured(i));
        return text;
    }
    return {};
}

// A file without tables, or without one that whoever declares the files keeps
// there, is not what it should be: say so rather than what the statement missed.
QString missingTable(const Failure& failure, const QString& message)
{
    static const QRegularExpression missing(QStringLiteral(R"(^no such table: (?:\w+\.)?(.+)$)"));
    const QRegularExpressionMatch match = missing.match(message);
    if (!match.hasMatch())
        return {};
    if (tableCount(failure.db) == 0)
        return QStringLiteral("VERİTABANI DOSYASI BOŞ YA DA BOZUK: İÇİNDE HİÇ TABLO YOK.");
    if (!missingTableWording())
        return {};
    return missingTableWording()(QFileInfo(failure.fileName).fileName(), match.captured(1));
}

// A statement the file could not take: what it missed where that is known.
QString statementFailure(const Failure& failure)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(failure.db));
    const QString file = missingTable(failure, message);
    if (!file.isEmpty())
        return file;
    const QString missed = missedText(message);
    return QStringLiteral("VERİTABANI İŞLEMİ YAPILAMADI.") + (missed.isEmpty() ? QString() : u'\n' + missed);
}

QString textOf(const Failure& failure)
{
    if (failure.primary == SQLITE_ERROR && failure.db)
        return statementFailure(failure);
    const Cause* cause = causeOf(failure);
    if (!cause)
        return QStringLiteral("VERİTABANI İŞLEMİ YAPILAMADI.");
    return QString::fromUtf8(cause->text) + atFaultLine(cause->atFault, failure.fileName);
}

}  // namespace

void raise(sqlite3* db, int rc, const QString& statement, const QString& fileName)
{
    const int primary = rc & 0xff;
    const int extended = db && (sqlite3_extended_errcode(db) & 0xff) == primary ? sqlite3_extended_errcode(db) : rc;
    QString text = textOf({db, primary, extended, fileName});
    if (!fileName.isEmpty())
        text += QStringLiteral("\nDOSYA: ") + QFileInfo(fileName).fileName();
    throw DataError(text, statement);
}

void setMissingTableWording(MissingTableWording wording)
{
    missingTableWording() = std::move(wording);
}

}  // namespace sqlite_error
