#include "foundation/core/access/ConnectionString.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace connection_string {

namespace {

struct Value {
    QString text;
    bool quoted = false;
};

// Reads the value that starts at `at` (just after "="), quoted or not, and
// leaves `at` on the ";" that ends it (or at the end).
Value readValue(const QString& text, qsizetype& at)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    const QChar open = at < text.size() ? text.at(at) : QChar();
    const QChar close = open == u'{' ? u'}' : open;
    if (open == u'{' || open == u'"' || open == u'\'') {
        Value value{{}, true};
        for (++at; at < text.size(); ++at) {
            if (text.at(at) != close) {
                value.text += text.at(at);
            } else if (at + 1 < text.size() && text.at(at + 1) == close) {
                value.text += close;  // doubled: one of its own
                ++at;
            } else {
                ++at;
                break;
            }
        }
        while (at < text.size() && text.at(at) != u';')
            ++at;
        return value;
    }
    const qsizetype end = text.indexOf(u';', at);
    const qsizetype stop = end < 0 ? text.size() : end;
    Value value{text.mid(at, stop - at).trimmed(), false};
    at = stop;
    return value;
}

// Whether a value written as it is would be read back as another: cut at a
// ";", taken for a quoted one, trimmed, or with its "\" turned into "/".
bool misread(const QString& path)
{
    static const QString special = QStringLiteral(";{}\"'\\");
    return std::any_of(path.begin(), path.end(), [](QChar c) { return special.contains(c); }) ||
           path != path.trimmed();
}

QString quoted(const QString& path, QChar open, QChar close)
{
    if (!misread(path))
        return path;
    QString doubled = path;
    doubled.replace(close, QString(2, close));
    return open + doubled + close;
}

}  // namespace

QString databasePath(const QString& connectionString)
{
    qsizetype at = 0;
    while (at < connectionString.size()) {
        const qsizetype equals = connectionString.indexOf(u'=', at);
        if (equals < 0)
            return {};
        const QString key = connectionString.mid(at, equals - at).trimmed();
        at = equals + 1;
        const Value value = readValue(connectionString, at);
        ++at;  // past the ";"
        if (key.compare(QStringLiteral("DBQ"), Qt::CaseInsensitive) != 0 &&
            key.compare(QStringLiteral("Data Source"), Qt::CaseInsensitive) != 0)
            continue;
        if (value.quoted)
            return value.text.isEmpty() ? QString() : QDir::cleanPath(value.text);
        QString path = value.text;
        path.replace(u'\\', u'/');
        return path.isEmpty() ? QString() : QDir::cleanPath(path);
    }
    return {};
}

QString forFile(const QString& path)
{
    return QStringLiteral("DBQ=") + odbcValue(path);
}

QString odbcValue(const QString& path)
{
    return quoted(path, u'{', u'}');
}

QString oleDbValue(const QString& path)
{
    return quoted(path, u'"', u'"');
}

QString findIgnoringCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    const QString wanted = info.fileName();
    // A file first; else whatever stands there under the name (a folder, a
    // link to nowhere), so that whoever opens it can say what is in the way.
    for (const QDir::Filters kinds : {QDir::Files | QDir::Hidden, QDir::AllEntries | QDir::Hidden | QDir::System}) {
        for (const QString& name : dir.entryList(kinds | QDir::NoDotAndDotDot)) {
            if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                return dir.filePath(name);
        }
    }
    return path;
}

}  // namespace connection_string
