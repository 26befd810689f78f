#include "foundation/core/files/ConnectionStrings.h"

#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Settings.h"

namespace connection_strings {

// The program folder may hold any character a folder name may, ";" and "}"
// among them: every path goes into its string quoted (connection_string::forFile).
namespace {
const QString kDriver = QStringLiteral("Driver={Microsoft Access Driver (*.mdb)};");
}

QString reader(const QString& backslashName)
{
    return kDriver + u' ' + connection_string::forFile(program_folder::file(backslashName)) +
           QStringLiteral(";password='") + settings::kReaderPassword + u'\'';
}

QString dataLayer(const QString& fullPath, const QString& password)
{
    return kDriver + u' ' + connection_string::forFile(program_folder::fromJoined(fullPath)) +
           QStringLiteral(";password='") + password + u'\'';
}

QString administrator()
{
    return kDriver + QStringLiteral("password=") + settings::kAdminPassword + u';' +
           connection_string::forFile(program_folder::file(QStringLiteral("\\user.mdb")));
}

QString statement()
{
    return kDriver + u' ' + connection_string::forFile(program_folder::file(QStringLiteral("\\FRData.mdb")));
}

}  // namespace connection_strings
