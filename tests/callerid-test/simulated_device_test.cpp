#include "TestWindowFixture.h"

#include "control/SimulatorProtocol.h"

#include <QLocalSocket>

namespace {

// Sends one command the way mirvo-sim does and returns the device's reply.
QByteArray send(QLocalSocket& socket, const QStringList& command)
{
    socket.write(simulator_protocol::encodeCommand(command));
    if (!waitUntil([&] { return socket.canReadLine(); }, 2000))
        return {};
    return socket.readLine().trimmed();
}

}  // namespace

using SimulatedDevice = TestWindowFixture;

TEST_F(SimulatedDevice, CommandsOverTheSocketReachTheWindow)
{
    QLocalSocket tool;
    tool.connectToServer(simulator_protocol::socketPath());
    ASSERT_TRUE(waitUntil([&] { return tool.state() == QLocalSocket::ConnectedState; }, 2000));

    EXPECT_EQ(send(tool, {"plug", "CID-2 USB", "2H-7"}), "tamam");
    EXPECT_TRUE(pollShows(QStringLiteral("Cihaz bağlı")));
    EXPECT_EQ(send(tool, {"call", "2", "0 212 555 00 00", "01.02.24 10:00"}), "tamam");
    EXPECT_EQ(send(tool, {"signal", "4", "12"}), "tamam");
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(cell(0, 4), "0 212 555 00 00");
    EXPECT_EQ(cell(0, 1), "2H-7");
    EXPECT_EQ(labelText("Label2"), "12");
    EXPECT_EQ(labelText("Label3"), "0");  // levels not sent count as 0

    EXPECT_TRUE(send(tool, {"call", "2"}).startsWith("hata: "));
    EXPECT_TRUE(send(tool, {"dance"}).startsWith("hata: "));
    EXPECT_EQ(send(tool, {"unplug"}), "tamam");
    EXPECT_TRUE(send(tool, {"call", "2", "0212", "01.02.24 10:00"}).startsWith("hata: Cihaz takılı değil"));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(SimulatedDevice, ASecondProgramCannotTakeTheDevice)
{
    SimulatedMirvo second(simulator_protocol::socketPath());
    EXPECT_THROW(second.Start(), MirvoError);
    EXPECT_TRUE(device->isStarted());
}
