#include "callerid-test/control/SimulatorProtocol.h"

#include "callerid-test/control/Mirvo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QStandardPaths>
#include <unistd.h>

namespace simulator_protocol {
namespace {

// The user's runtime folder as Qt gives it, none rather than one that is not
// the user's alone. A relative XDG_RUNTIME_DIR is no runtime folder (those
// are absolute paths) and counts as unset: Qt would take it against the
// working directory, while a local socket's relative name lands in the
// temporary folder every user shares.
QString runtimeFolder()
{
    constexpr const char* variable = "XDG_RUNTIME_DIR";
    const QByteArray given = qgetenv(variable);
    if (given.isEmpty() || QDir::isAbsolutePath(QFile::decodeName(given)))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qunsetenv(variable);
    const auto restore = qScopeGuard([&] { qputenv(variable, given); });
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

}  // namespace

QString socketPath(const QString& given)
{
    const QString named = given.isEmpty() ? qEnvironmentVariable("MIRVO_SOCKET") : given;
    if (!named.isEmpty())
        return QFileInfo(named).absoluteFilePath();
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : QDir(folder).absoluteFilePath(QStringLiteral("mirvo-sim"));
}

QString socketFolderProblem(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("Cihazın soketi için kullanıcıya özel çalışma klasörü yok (XDG_RUNTIME_DIR); "
                              "soket herkesin yazabildiği bir klasöre konmaz");
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    const bool ownAndClosed = folder.isDir() && !folder.isSymLink() && folder.ownerId() == ::geteuid() &&
                              !(folder.permissions() & others);
    if (ownAndClosed)
        return {};
    return QStringLiteral("Cihazın soketi yalnızca kullanıcının kendi, başkalarının giremediği bir klasöründe "
                          "olabilir (izinleri 700, kısayol değil): %1")
        .arg(QDir::toNativeSeparators(folder.filePath()));
}

QByteArray encodeCommand(const QStringList& command)
{
    return QJsonDocument(QJsonArray::fromStringList(command)).toJson(QJsonDocument::Compact) + '\n';
}

QStringList decodeCommand(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
    if (!document.isArray())
        throw MirvoError(QStringLiteral("Anlaşılmayan komut satırı"));
    QStringList command;
    for (const QJsonValue& field : document.array()) {
        if (!field.isString())
            throw MirvoError(QStringLiteral("Anlaşılmayan komut satırı"));
        command << field.toString();
    }
    return command;
}

QByteArray okReply(const QString& detail)
{
    return (detail.isEmpty() ? QStringLiteral("tamam") : QStringLiteral("tamam: ") + detail).toUtf8() + '\n';
}

QByteArray errorReply(const QString& message)
{
    QString oneLine = message;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return (QStringLiteral("hata: ") + oneLine).toUtf8() + '\n';
}

bool isOkReply(const QByteArray& reply)
{
    return reply.startsWith("tamam");
}

QString printableReply(const QByteArray& reply)
{
    QString text = QString::fromUtf8(reply.endsWith('\n') ? reply.chopped(1) : reply);
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text + u'\n';
}

}  // namespace simulator_protocol
