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
// --socket PATH (or $MIRVO_SOCKET) names the device's socket.
#include "callerid-test/control/SimulatorProtocol.h"

#include <QCoreApplication>
#include <QDateTime>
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList command = application.arguments().mid(1);
    QString socketPath = simulator_protocol::socketPath();
    if (command.value(0) == QLatin1String("--socket")) {
        if (command.size() < 2)
            return usage();
        socketPath = command[1];
        command = command.mid(2);
    }
    if (command.isEmpty() || command[0] == QLatin1String("--help"))
        return usage();
    if (command[0] == QLatin1String("call") && command.size() == 3)
        command << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yy HH:mm"));

    QLocalSocket device;
    device.connectToServer(socketPath);
    if (!device.waitForConnected(waitMilliseconds)) {
        QTextStream(stderr) << "mirvo-sim: cihaza bağlanılamadı (" << socketPath
                            << "). Test çalışıyor mu?\n";
        return 1;
    }
    device.write(simulator_protocol::encodeCommand(command));
    device.waitForBytesWritten(waitMilliseconds);
    while (!device.canReadLine()) {
        if (!device.waitForReadyRead(waitMilliseconds)) {
            QTextStream(stderr) << "mirvo-sim: cihaz yanıt vermedi\n";
            return 1;
        }
    }
    const QByteArray reply = device.readLine();
    QTextStream(simulator_protocol::isOkReply(reply) ? stdout : stderr) << QString::fromUtf8(reply);
    return simulator_protocol::isOkReply(reply) ? 0 : 1;
}
