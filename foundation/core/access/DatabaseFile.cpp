#include "foundation/core/access/DatabaseFile.h"

#include <sqlite3.h>

#include "foundation/core/access/Connection.h"

namespace database_file {

namespace {

// The header's read and write versions: 1 for a rollback journal, 2 for WAL.
constexpr int kWriteVersion = 18;
constexpr int kReadVersion = 19;
// Four bytes: 1 for UTF-8, 2 and 3 for UTF-16 (little-endian, big-endian).
constexpr int kTextEncodingAt = 56;
constexpr char kUtf8[] = {0, 0, 0, 1};

sqlite3_file* mainFile(Connection& connection)
{
    sqlite3_file* file = nullptr;
    if (!connection.handle()
        || sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        return nullptr;
    return file && file->pMethods ? file : nullptr;
}

}  // namespace

bool read(Connection& connection, qint64 offset, char* into, int size)
{
    sqlite3_file* file = mainFile(connection);
    return file && file->pMethods->xRead(file, into, size, offset) == SQLITE_OK;
}

QByteArray header(Connection& connection)
{
    QByteArray bytes(kHeaderSize, '\0');
    if (!read(connection, 0, bytes.data(), kHeaderSize))
        return {};
    return bytes;
}

bool keptWithRollbackJournal(const QByteArray& header)
{
    return header.size() == kHeaderSize && header[kWriteVersion] == 1 && header[kReadVersion] == 1;
}

bool keepsTextInUtf8(const QByteArray& header)
{
    return header.size() == kHeaderSize && header.sliced(kTextEncodingAt, 4) == QByteArrayView(kUtf8, 4);
}

void holdRead(Connection& connection)
{
    connection.Execute(QStringLiteral("begin"));
    // A deferred transaction takes its lock at its first read.
    connection.Execute(QStringLiteral("select count(*) from sqlite_master"));
}

bool holdsRead(Connection& connection)
{
    return connection.handle() && sqlite3_txn_state(connection.handle(), "main") >= SQLITE_TXN_READ;
}

bool hasMoved(Connection& connection)
{
    int moved = 1;
    if (!connection.handle()
        || sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return true;
    return moved != 0;
}

}  // namespace database_file
