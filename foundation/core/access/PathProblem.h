#pragma once

#include <QString>

// What stands in the way of a database file before SQLite is asked to open it,
// found by looking at the path itself: SQLite would call each of these "unable
// to open", and the restore of missing files must not copy over any of them.
namespace path_problem {

enum class State {
    File,          // an ordinary file that can be reached
    Missing,       // nothing at all at the path
    Folder,        // a folder where the file should be
    DanglingLink,  // a symbolic link whose target is not there
    NotAFile,      // a device, a pipe or a socket
    NoAccess,      // a folder on the way that may not be entered
};

State stateOf(const QString& path);

// What a person is told for a path in that state: the cause in Turkish and the
// file, folder or link at fault; empty for an ordinary file.
QString describe(const QString& path);

}  // namespace path_problem
