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

QString fromJoined(const QString& joined)
{
    const QString folder = path();
    const bool inFolder = joined.startsWith(folder) &&
                          (joined.size() == folder.size() || joined.at(folder.size()) == u'\\' ||
                           joined.at(folder.size()) == u'/');
    if (inFolder)
        return file(joined.mid(folder.size()));
    QString slashes = joined;
    slashes.replace(u'\\', u'/');
    return QDir::cleanPath(slashes);
}

QString file(const QString& backslashName)
{
    QString name = backslashName;
    name.replace(u'\\', u'/');
    return QDir::cleanPath(path() + u'/' + name);
}

}  // namespace program_folder
