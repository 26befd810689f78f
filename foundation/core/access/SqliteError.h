#pragma once

#include <QString>
#include <functional>

struct sqlite3;

namespace sqlite_error {

// Raises a DataError with a Turkish text for the result code `rc`: the cause,
// and the file, folder or disk found at fault. SQLite's own words stay out of it.
[[noreturn]] void raise(sqlite3* db, int rc, const QString& statement, const QString& fileName);

// This layer knows no table of the program. Whoever declares the files hands in
// what a table missing from one of them means (empty when the table is none of
// its own), so that the message can blame the file rather than the statement.
using MissingTableWording = std::function<QString(const QString& fileName, const QString& table)>;
void setMissingTableWording(MissingTableWording wording);

}  // namespace sqlite_error
