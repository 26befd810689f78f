#include "foundation/core/files/ConnectionStrings.h"

#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Settings.h"

namespace connection_strings {

namespace {
const QString kDriver = QStringLiteral("Driver={Microsoft Access Driver (*.mdb)};");
}

QString reader(const QString& backslashName)
{
    return kDriver + QStringLiteral(" DBQ=") + program_folder::path() + backslashName + QStringLiteral(";password='") +
           settings::kReaderPassword + u'\'';
}

QString dataLayer(const QString& fullPath, const QString& password)
{
    return kDriver + QStringLiteral(" DBQ=") + fullPath + QStringLiteral(";password='") + password + u'\'';
}

QString administrator()
{
    return kDriver + QStringLiteral("password=") + settings::kAdminPassword + QStringLiteral(";DBQ=") +
           program_folder::path() + QStringLiteral("\\user.mdb");
}

QString statement()
{
    return kDriver + QStringLiteral(" DBQ=") + program_folder::path() + QStringLiteral("\\FRData.mdb");
}

}  // namespace connection_strings
