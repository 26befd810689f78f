#pragma once

#include <QString>

// Writes the database files as the program is delivered: the tables of the
// schema, the rows of data/<file>.sql, a drawn logo for every bank that has
// none, and the hash of the initial login password where the data leaves it open.
namespace delivered_databases {

// Writes every database file afresh into `folder` (overwriting what is there).
void write(const QString& dataFolder, const QString& folder);

// Puts the delivered files into a program folder: the blank copies into tmp/
// every time, a working file only where none exists (letter case ignored).
void install(const QString& deliveredFolder, const QString& programFolder);

}  // namespace delivered_databases
