#include "foundation/core/files/DeliveredDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/access/SqliteOpen.h"
#include "foundation/core/files/Schema.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/pictures/Jpeg.h"
#include "foundation/core/security/ProcessIsle.h"

namespace delivered_databases {

namespace {

// A new file that already carries the schema version, so that it is never an
// empty file and is not taken for one written by an earlier version.
void createEmpty(const QString& path)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    int rc = sqlite_open::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, QByteArray("pragma user_version = " + QByteArray::number(schema::kVersion)).constData(),
                          nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DataError(QStringLiteral("VERİTABANI DOSYASI OLUŞTURULAMADI: ") + path);
}

// Runs the statements of an .sql file one by one; "--" starts a comment line.
void runScript(Connection& connection, const QString& scriptPath)
{
    QFile script(scriptPath);
    if (!script.exists())
        return;
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DataError(QStringLiteral("VERİ DOSYASI OKUNAMADI: ") + scriptPath);
    QString text;
    for (const QString& line : QString::fromUtf8(script.readAll()).split(u'\n')) {
        if (!line.trimmed().startsWith(QStringLiteral("--")))
            text += line + u'\n';
    }
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_exec(connection.handle(), utf8.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DataError(QStringLiteral("VERİ DOSYASI ÇALIŞTIRILAMADI: ") + scriptPath + u'\n' +
                        QString::fromUtf8(sqlite3_errmsg(connection.handle())));
}

void drawMissingLogos(Connection& connection, const LogoDrawer& drawLogo)
{
    QList<std::pair<qlonglong, QString>> banks;
    Recordset rows;
    rows.Open(QStringLiteral("select banka_id, banka_ad from BANKALAR where banka_logo is null"), connection);
    for (; !rows.Eof(); rows.MoveNext())
        banks.append({rows.Field(QStringLiteral("banka_id")).toLongLong(), rows.Text(QStringLiteral("banka_ad"))});
    rows.Close();
    for (const auto& [id, name] : banks) {
        const auto bytes = jpeg::encode(drawLogo(name), 80);
        if (!bytes)
            throw DataError(QStringLiteral("BANKA LOGOSU ÇİZİLEMEDİ: ") + name);
        connection.Execute(QStringLiteral("update BANKALAR set banka_logo=? where banka_id=?"), {*bytes, id});
    }
}

bool hasTable(Connection& connection, const QString& table)
{
    Recordset rows;
    rows.Open(QStringLiteral("select name from sqlite_master where type='table' and name=?"), connection, {table});
    return !rows.Eof();
}

void writeOne(const QString& dataFolder, const QString& folder, const QString& file, const LogoDrawer& drawLogo)
{
    const QString path = QDir(folder).filePath(file);
    createEmpty(path);
    Connection connection;
    connection.Open(connection_string::forFile(path));
    connection.BeginTrans();
    for (const QString& statement : schema::createStatements(file))
        connection.Execute(statement);
    runScript(connection, QDir(dataFolder).filePath(QFileInfo(file).completeBaseName().toLower() + ".sql"));
    if (hasTable(connection, QStringLiteral("BANKALAR")))
        drawMissingLogos(connection, drawLogo);
    if (hasTable(connection, QStringLiteral("ADMIN")))
        connection.Execute(QStringLiteral("update ADMIN set admin_pass=? where admin_pass is null"),
                           {ProcessIsle::SIFREYI_KODLA(settings::kInitialLoginPassword, settings::kPasswordKeyWord, 1)});
    connection.CommitTrans();
    connection.Execute(QStringLiteral("vacuum"));
    connection.Close();
}

void copyReplacing(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DataError(QStringLiteral("VERİTABANI DOSYASI KOPYALANAMADI: ") + to);
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
}

}  // namespace

void write(const QString& dataFolder, const QString& folder, const LogoDrawer& drawLogo)
{
    QDir().mkpath(folder);
    for (const QString& file : schema::files())
        writeOne(dataFolder, folder, file, drawLogo);
}

void install(const QString& deliveredFolder, const QString& programFolder)
{
    const QDir delivered(deliveredFolder);
    const QDir program(programFolder);
    program.mkpath(QStringLiteral("tmp"));
    for (const QString& file : schema::restorableFiles())
        copyReplacing(delivered.filePath(file), program.filePath(QStringLiteral("tmp/") + file));
    for (const QString& file : schema::files()) {
        const QString working = program.filePath(file);
        if (!QFileInfo::exists(connection_string::findIgnoringCase(working)))
            copyReplacing(delivered.filePath(file), working);
    }
}

}  // namespace delivered_databases
