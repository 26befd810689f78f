#include "callerid-test/control/SimulatedMirvo.h"

#include "callerid-test/control/SimulatorProtocol.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/stat.h>
#include <utility>

namespace {

constexpr int maximumLevels = 8;
constexpr qint64 longestCommandLine = simulator_protocol::kLongestLine;
// Replies kept for a client once its socket takes no more of them. The tool
// reads each reply before its next command; a client that lets this much pile
// up is not reading at all and would otherwise make the device hold a reply
// for all it sends.
constexpr qint64 mostUnreadReplies = 64 * 1024;

QString argumentsNeeded(const QString& usage)
{
    return QStringLiteral("Eksik ya da fazla bilgi. Kullanım: %1").arg(usage);
}

// Frees the socket's path for the device, or throws MirvoError. Only one
// program may talk to the device: a socket that answers belongs to another
// running Test; one that does not is left over and removed. Anything else
// there (a file, a link, a folder) is not the device's to remove.
void makeRoomForSocket(const QString& path)
{
    struct stat found {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0)
        return;  // nothing there; where the path cannot be looked at, listening says why
    if (!S_ISSOCK(found.st_mode))
        throw MirvoError(QStringLiteral("Cihazın soketinin yolunda soket olmayan bir dosya, klasör ya da kısayol "
                                        "var; silinmedi: %1")
                             .arg(path));
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(200))
        throw MirvoError(QStringLiteral("Cihaz başka bir uygulama tarafından kullanılıyor (%1)").arg(path));
    QLocalServer::removeServer(path);
}

}  // namespace

QString SimulatedMirvo::classId()
{
    return QStringLiteral("{6D1A2F4E-0C3B-4E59-9A27-5B8E1F3C7D20}");
}

SimulatedMirvo::SimulatedMirvo(QString socketPath, QObject* parent) : Mirvo(parent), socketPath_(std::move(socketPath))
{
}

SimulatedMirvo::~SimulatedMirvo()
{
    if (server_)
        server_->close();  // removes the socket file, so the next start finds it free
}

bool SimulatedMirvo::isStarted() const
{
    return server_ && server_->isListening();
}

void SimulatedMirvo::Start()
{
    if (isStarted())
        return;
    const QString unsafe = simulator_protocol::socketFolderProblem(socketPath_);
    if (!unsafe.isEmpty())
        throw MirvoError(unsafe);
    makeRoomForSocket(socketPath_);

    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath_)) {
        const QString reason = server->errorString();
        delete server;
        throw MirvoError(QStringLiteral("Simüle cihaz başlatılamadı: %1").arg(reason));
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SimulatedMirvo::acceptConnections);
}

QString SimulatedMirvo::GetInfo(const QString& key)
{
    if (key == QLatin1String("devicemodel")) {
        failIfAsked(key);
        return model_;
    }
    if (key == QLatin1String("serial")) {
        failIfAsked(key);
        return serial_;
    }
    throw MirvoError(QStringLiteral("Bilinmeyen bilgi anahtarı: %1").arg(key));
}

void SimulatedMirvo::ServiceCommand()
{
    failIfAsked(QStringLiteral("service"));
    ++serviceCommands_;
}

bool SimulatedMirvo::Property201()
{
    failIfAsked(QStringLiteral("property"));
    return property201_;
}

void SimulatedMirvo::SetProperty201(bool value)
{
    failIfAsked(QStringLiteral("property"));
    property201_ = value;
}

void SimulatedMirvo::plugIn(const QString& model, const QString& serial)
{
    requireStarted();
    if (model.trimmed().isEmpty())
        throw MirvoError(QStringLiteral("Cihaz modeli boş olamaz"));
    model_ = model;
    serial_ = serial;
}

void SimulatedMirvo::unplug()
{
    requireStarted();
    model_.clear();
    serial_.clear();
}

void SimulatedMirvo::ring(const QString& line, const QString& number, const QString& dateTime)
{
    requirePluggedIn();
    emit OnCallerID(serial_, line, number, dateTime, QString());
}

void SimulatedMirvo::reportLevels(const QStringList& levels)
{
    requirePluggedIn();
    if (levels.isEmpty() || levels.size() > maximumLevels)
        throw MirvoError(QStringLiteral("1 ile 8 arasında sinyal seviyesi verilmeli"));
    QStringList all = levels;
    while (all.size() < maximumLevels)
        all << QStringLiteral("0");
    emit OnSignalA(all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7]);
}

void SimulatedMirvo::failNext(const QString& operation)
{
    // Not Start: it runs once, when the window shows, before the socket exists.
    static const QSet<QString> known{QStringLiteral("devicemodel"), QStringLiteral("serial"),
                                     QStringLiteral("service"), QStringLiteral("property")};
    if (!known.contains(operation))
        throw MirvoError(QStringLiteral("Bilinmeyen işlem: %1").arg(operation));
    failing_.insert(operation);
}

QByteArray SimulatedMirvo::execute(const QStringList& command)
{
    try {
        const QString verb = command.value(0);
        const QStringList args = command.mid(1);
        if (verb == QLatin1String("plug")) {
            if (args.size() != 2)
                throw MirvoError(argumentsNeeded(QStringLiteral("plug MODEL SERİ_NO")));
            plugIn(args[0], args[1]);
        } else if (verb == QLatin1String("unplug")) {
            unplug();
        } else if (verb == QLatin1String("call")) {
            if (args.size() != 3)
                throw MirvoError(argumentsNeeded(QStringLiteral("call HAT NUMARA TARİH_SAAT")));
            ring(args[0], args[1], args[2]);
        } else if (verb == QLatin1String("signal")) {
            reportLevels(args);
        } else if (verb == QLatin1String("fail")) {
            if (args.size() != 1)
                throw MirvoError(argumentsNeeded(QStringLiteral("fail İŞLEM")));
            failNext(args[0]);
        } else if (verb == QLatin1String("status")) {
            return simulator_protocol::okReply(status());
        } else {
            throw MirvoError(QStringLiteral("Bilinmeyen komut: %1").arg(verb));
        }
        return simulator_protocol::okReply();
    } catch (const MirvoError& error) {
        return simulator_protocol::errorReply(QString::fromUtf8(error.what()));
    }
}

void SimulatedMirvo::acceptConnections()
{
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        client->setReadBufferSize(longestCommandLine);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { answer(client); });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    }
}

void SimulatedMirvo::answer(QLocalSocket* client)
{
    while (client->canReadLine()) {
        // Reads at most the limit: the size given counts a closing zero byte.
        const QByteArray line = client->readLine(longestCommandLine + 1);
        if (!line.endsWith('\n'))
            return drop(client);
        QByteArray reply;
        try {
            reply = execute(simulator_protocol::decodeCommand(line));
        } catch (const MirvoError& error) {
            reply = simulator_protocol::errorReply(QString::fromUtf8(error.what()));
        }
        client->write(reply);
        // What the socket does not take at once waits for the client to read.
        client->flush();
        if (client->bytesToWrite() > mostUnreadReplies)
            return abandon(client);
    }
    // A full buffer without a line end holds the start of a line that is too long.
    if (client->bytesAvailable() >= longestCommandLine)
        drop(client);
}

void SimulatedMirvo::drop(QLocalSocket* client)
{
    client->disconnect(this);
    client->write(simulator_protocol::errorReply(
        QStringLiteral("Komut satırı %1 bayttan uzun; bağlantı kesildi").arg(longestCommandLine)));
    client->disconnectFromServer();
}

void SimulatedMirvo::abandon(QLocalSocket* client)
{
    client->disconnect(this);
    client->abort();  // the replies it left unread go with the connection
}

void SimulatedMirvo::requireStarted() const
{
    if (!isStarted())
        throw MirvoError(QStringLiteral("Simüle cihaz başlatılmadı"));
}

void SimulatedMirvo::requirePluggedIn() const
{
    requireStarted();
    if (model_.isEmpty())
        throw MirvoError(QStringLiteral("Cihaz takılı değil"));
}

void SimulatedMirvo::failIfAsked(const QString& operation)
{
    if (failing_.remove(operation))
        throw MirvoError(QStringLiteral("Cihaz yanıt vermedi (%1)").arg(operation));
}

QString SimulatedMirvo::status() const
{
    if (model_.isEmpty())
        return QStringLiteral("cihaz takılı değil; servis komutu: %1").arg(serviceCommands_);
    return QStringLiteral("model %1, seri no %2; servis komutu: %3")
        .arg(model_, serial_)
        .arg(serviceCommands_);
}
