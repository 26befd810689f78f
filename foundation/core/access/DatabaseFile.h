#pragma once

#include <QByteArray>

class Connection;

// The database file as a connection's own file handle finds it, below SQLite's
// cache: what proves that two connections read the same file in the same
// state, and the pages themselves where SQLite offers no statement for what
// they hold.
namespace database_file {

constexpr int kHeaderSize = 100;

// Reads `size` bytes at `offset` through the connection's handle of its main
// file; false where they cannot all be read.
bool read(Connection& connection, qint64 offset, char* into, int size);

// The file's first 100 bytes (page size, journal mode, change counter, page
// count, schema cookie, ...); empty where they cannot be read.
QByteArray header(Connection& connection);

// Whether a header is that of a file kept with a rollback journal, whose
// readers hold writers off; a WAL file's readers do not.
bool keptWithRollbackJournal(const QByteArray& header);
// Whether a header is that of a file whose texts are kept in UTF-8, not UTF-16.
bool keepsTextInUtf8(const QByteArray& header);

// Starts a read transaction and takes the file's shared lock: in a file kept
// with a rollback journal no writer can commit while it is held, so the file
// below SQLite's cache stays in the state the connection reads.
void holdRead(Connection& connection);
// Whether the connection holds a read of its main file.
bool holdsRead(Connection& connection);

// Whether the file the connection holds open is no longer the one at its path:
// deleted, renamed, or replaced by another file.
bool hasMoved(Connection& connection);

}  // namespace database_file
