#pragma once

#include <QString>

struct sqlite3;

namespace sqlite_error {
// Raises a DataError with a Turkish text for the result code `rc`.
[[noreturn]] void raise(sqlite3* db, int rc, const QString& statement, const QString& fileName);
}
