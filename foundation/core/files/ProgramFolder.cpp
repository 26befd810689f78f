#include "foundation/core/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace program_folder {

namespace {
QString& overridden()
{
    static QString folder;
    return folder;
}
}  // namespace

QString path()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

void setPath(const QString& folder)
{
    overridden() = folder;
}

QString file(const QString& backslashName)
{
    QString name = backslashName;
    name.replace(u'\\', u'/');
    return QDir::cleanPath(path() + u'/' + name);
}

}  // namespace program_folder
