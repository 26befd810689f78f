#pragma once

#include <QString>

// Reads the database file out of a connection string in the forms the program
// uses ("...; DBQ=<path>;password=..." or "Provider=...;Data Source=<path>;...").
namespace connection_string {

// The path named by DBQ= or Data Source=, with "\" turned into "/";
// empty when the string names none.
QString databasePath(const QString& connectionString);

// The existing file that `path` names when letter case is ignored in its last
// part ("CEKLER.mdb" finds "cekler.mdb"); `path` itself when nothing matches.
QString findIgnoringCase(const QString& path);

}  // namespace connection_string
