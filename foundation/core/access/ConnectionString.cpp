#include "foundation/core/access/ConnectionString.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace connection_string {

QString databasePath(const QString& connectionString)
{
    static const QRegularExpression key(QStringLiteral(R"((?:^|;)\s*(?:DBQ|Data Source)\s*=\s*([^;]*))"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto match = key.match(connectionString);
    if (!match.hasMatch())
        return {};
    QString path = match.captured(1).trimmed();
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    path.replace(u'\\', u'/');
    return QDir::cleanPath(path);
}

QString findIgnoringCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    const QString wanted = info.fileName();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return path;
}

}  // namespace connection_string
