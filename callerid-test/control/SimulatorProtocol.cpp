#include "callerid-test/control/SimulatorProtocol.h"

#include "callerid-test/control/Mirvo.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace simulator_protocol {

QString socketPath()
{
    const QString fromEnvironment = qEnvironmentVariable("MIRVO_SOCKET");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("mirvo-sim"));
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

}  // namespace simulator_protocol
