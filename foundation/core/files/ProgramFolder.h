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
// A path joined as the program folder + "\" + a name, as the data layer's callers
// pass it: the folder as it is (it may hold any character, "\" too), "\" in
// the rest read as "/". A path outside the program folder has every "\" read so.
QString fromJoined(const QString& joined);

}  // namespace program_folder
