#pragma once

#include <QString>

// Reads the database file out of a connection string in the forms the program
// uses ("...; DBQ=<path>;password=..." or "Provider=...;Data Source=<path>;...").
//
// A path may hold any character a file name may: where one of them could be
// misread, the program writes it quoted, as ODBC quotes a value
// ("DBQ={<path>}", a "}" in it doubled) or as OLE DB does
// ("Data Source="<path>"", a double quote in it doubled). An unquoted value runs
// to the next ";".
namespace connection_string {

// The path named by DBQ= or Data Source=; empty when the string names none. A
// quoted path is taken as it is; in an unquoted one "\" is read as "/".
QString databasePath(const QString& connectionString);

// The plainest string that opens the file at `path`: "DBQ={<path>}".
QString forFile(const QString& path);
// `path` as an ODBC value: as it is where nothing in it could be misread,
// otherwise between braces.
QString odbcValue(const QString& path);
// `path` as an OLE DB value: as it is where nothing in it could be misread,
// otherwise between double quotes.
QString oleDbValue(const QString& path);

// The existing file that `path` names when letter case is ignored in its last
// part ("CEKLER.mdb" finds "cekler.mdb"), else a folder or a link of that name;
// `path` itself when nothing matches.
QString findIgnoringCase(const QString& path);

}  // namespace connection_string
