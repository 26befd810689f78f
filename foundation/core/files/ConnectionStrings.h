#pragma once

#include <QString>

// The connection strings by role. Each names its file inside the program folder.
namespace connection_strings {

// Every window's own reads: name like "\\tanimlar.mdb".
QString reader(const QString& backslashName);
// The generic data layer: the caller passes the file's full path.
QString dataLayer(const QString& fullPath, const QString& password = {});
// user.mdb, for the login and the change of the login password.
QString administrator();
// FRData.mdb, for the statement.
QString statement();

}  // namespace connection_strings
