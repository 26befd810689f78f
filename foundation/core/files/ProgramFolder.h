#pragma once

#include <QString>

// The folder that holds the program and its database files.
namespace program_folder {

// The folder of the executable, unless a test has pointed it elsewhere.
QString path();
// Points the program folder elsewhere (tests); an empty path goes back to the executable's.
void setPath(const QString& folder);
// path() + "\" + a name as the program spells it, e.g. file("\\tanimlar.mdb").
QString file(const QString& backslashName);

}  // namespace program_folder
