// Drives the simulated caller-ID device of a running Test:
//
//   mirvo-sim plug MODEL SERIAL      plug the device in
//   mirvo-sim unplug                 pull it out
//   mirvo-sim call LINE NUMBER [DATE_TIME]   an incoming call (date-time: now)
//   mirvo-sim signal L1 [L2 ... L8]  signal levels of the lines
//   mirvo-sim fail OPERATION         the next devicemodel, serial, service
//                                    or property operation fails
//   mirvo-sim status                 what the device holds
//
// --socket PATH (or $MIRVO_SOCKET) names the device's socket, which must lie in
// a folder of the user's own that no one else may enter.
#include "callerid-test/control/SimulatorProtocol.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTextStream>

namespace {

constexpr int waitMilliseconds = 3000;

int usage()
{
    QTextStream(stderr) << "kullanım: mirvo-sim [--socket YOL] KOMUT ...\n"
                           "  plug MODEL SERİ_NO\n"
                           "  unplug\n"
                           "  call HAT NUMARA [TARİH_SAAT]\n"
                           "  signal SEVİYE1 [SEVİYE2 ... SEVİYE8]\n"
                           "  fail devicemodel|serial|service|property\n"
                           "  status\n";
    return 2;
}

int failure(const QString& message)
{
    QTextStream(stderr) << "mirvo-sim: " << message << '\n';
    return 1;
}

enum class Reply { Line, None, TooLong };

// The device's reply line, read no further than the device's own line limit
// and waited for no longer than one wait in all: whoever answers may not be
// the device, need never end its line, and could send a byte now and then to
// hold the tool for as long as it likes.
Reply readReply(QLocalSocket& device, QByteArray& line)
{
    using simulator_protocol::kLongestLine;
    const QDeadlineTimer deadline(waitMilliseconds);
    device.setReadBufferSize(kLongestLine);
    while (!line.endsWith('\n') && line.size() < kLongestLine) {
        if (device.bytesAvailable() == 0 && !device.waitForReadyRead(int(deadline.remainingTime())))
            return Reply::None;
        line += device.readLine(kLongestLine - line.size() + 1);  // at most the bytes still allowed
    }
    return line.endsWith('\n') ? Reply::Line : Reply::TooLong;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList command = application.arguments().mid(1);
    QString named;
    if (command.value(0) == QLatin1String("--socket")) {
        if (command.size() < 2)
            return usage();
        named = command[1];
        command = command.mid(2);
    }
    if (command.isEmpty() || command[0] == QLatin1String("--help"))
        return usage();
    if (command[0] == QLatin1String("call") && command.size() == 3)
        command << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yy HH:mm"));

    const QString socketPath = simulator_protocol::socketPath(named);
    const QString unsafe = simulator_protocol::socketFolderProblem(socketPath);
    if (!unsafe.isEmpty())
        return failure(unsafe);
    QLocalSocket device;
    device.connectToServer(socketPath);
    if (!device.waitForConnected(waitMilliseconds))
        return failure(QStringLiteral("cihaza bağlanılamadı (%1). Test çalışıyor mu?").arg(socketPath));
    device.write(simulator_protocol::encodeCommand(command));
    device.waitForBytesWritten(waitMilliseconds);
    QByteArray reply;
    switch (readReply(device, reply)) {
    case Reply::None:
        return failure(QStringLiteral("cihaz yanıt vermedi"));
    case Reply::TooLong:
        return failure(QStringLiteral("cihazın yanıtı %1 bayttan uzun; gösterilmedi").arg(simulator_protocol::kLongestLine));
    case Reply::Line:
        break;
    }
    const bool ok = simulator_protocol::isOkReply(reply);
    QTextStream(ok ? stdout : stderr) << simulator_protocol::printableReply(reply);
    return ok ? 0 : 1;
}
