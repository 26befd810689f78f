#pragma once

#include <QString>

// Brings working files written by an earlier version of the program to the
// tables that files/Schema.h declares, keeping every row and id, and the views,
// triggers, indexes and columns an administrator added with the standard tool.
namespace schema_upgrade {

// Upgrades one database file in place, in one transaction, when its schema
// version is older than the program's. A file holding none of its tables is left
// alone (whoever reads it says what is wrong with it). When the upgrade fails the
// file stays as it was and a DataError names it.
void upgrade(const QString& path);

// Upgrades the main database files of the program folder that are there.
void upgradeProgramFolder();

}  // namespace schema_upgrade
