#pragma once

#include <QString>
#include <functional>

// Brings working files written by an earlier version of the program to the
// tables that files/Schema.h declares, keeping every row and id, and the views,
// triggers, indexes and columns an administrator added with the standard tool.
// From then on a table numbers its records past every id it is known to have
// given: the largest there, and any that a record elsewhere still names.
namespace schema_upgrade {

// How far the upgrade of one file has come: rows copied of all the rows of the
// tables it rebuilds.
struct Progress {
    QString file;  // the file's name, e.g. "CEKLER.mdb"
    qint64 done = 0;
    qint64 total = 0;
};
// Told when a file's upgrade begins (done 0), after every step, and when its rows
// are all copied (done == total). Whoever shows it may let the screen repaint.
using ProgressReport = std::function<void(const Progress&)>;

// The rows copied between two reports: a million cheques make a hundred steps.
constexpr qint64 kRowsPerStep = 10000;

// Upgrades one database file in place, in one transaction, when its schema
// version is older than the program's. A file holding none of its tables is left
// alone (whoever reads it says what is wrong with it). When the upgrade fails the
// file stays as it was and a DataError names it.
void upgrade(const QString& path, const ProgressReport& report = {});

// Upgrades the main database files of the program folder that are there.
void upgradeProgramFolder(const ProgressReport& report = {});

}  // namespace schema_upgrade
