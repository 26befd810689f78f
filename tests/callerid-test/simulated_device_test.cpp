#include "tests/callerid-test/TestWindowFixture.h"

#include "callerid-test/control/SimulatorProtocol.h"

#include <QLocalSocket>

namespace {

// A tool connected to the device's socket.
struct Tool {
    Tool()
    {
        socket.connectToServer(simulator_protocol::socketPath());
        connected = waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }, 2000);
    }
    QLocalSocket socket;
    bool connected = false;
};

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
    Tool connection;
    ASSERT_TRUE(connection.connected);
    QLocalSocket& tool = connection.socket;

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

TEST_F(SimulatedDevice, StartCannotBeMadeToFailFromTheTool)
{
    // Start runs once, when the window shows, before anyone can reach the socket.
    Tool connection;
    ASSERT_TRUE(connection.connected);
    EXPECT_EQ(send(connection.socket, {"fail", "start"}), "hata: Bilinmeyen işlem: start");
    EXPECT_EQ(send(connection.socket, {"fail", "serial"}), "tamam");
}

TEST_F(SimulatedDevice, AClientWhoseLineRunsPastTheLimitIsDropped)
{
    const int limit = 64 * 1024;
    const struct {
        const char* label;
        QByteArray bytes;
        bool dropped;
    } cases[] = {
        {"a long command within the limit",
         simulator_protocol::encodeCommand({"plug", QString(limit - 40, u'M'), "SN"}), false},
        {"a line of exactly the limit", QByteArray(limit - 1, ' ') + '\n', false},
        {"one byte more", QByteArray(limit, ' ') + '\n', true},
        {"a megabyte without a line end", QByteArray(1024 * 1024, 'x'), true},
    };
    for (const auto& c : cases) {
        Tool connection;
        ASSERT_TRUE(connection.connected) << c.label;
        QLocalSocket& tool = connection.socket;
        tool.write(c.bytes);
        const bool gone =
            waitUntil([&] { return tool.state() == QLocalSocket::UnconnectedState; }, c.dropped ? 3000 : 300);
        EXPECT_EQ(gone, c.dropped) << c.label;
        if (!c.dropped)
            EXPECT_TRUE(waitUntil([&] { return tool.canReadLine(); }, 2000)) << c.label << ": not answered";
    }
    // The device goes on answering others.
    Tool next;
    ASSERT_TRUE(next.connected);
    EXPECT_TRUE(send(next.socket, {"status"}).startsWith("tamam: model MMMM"));
}
