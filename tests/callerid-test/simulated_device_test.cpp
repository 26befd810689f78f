#include "tests/callerid-test/TestWindowFixture.h"

#include "callerid-test/control/SimulatorProtocol.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A tool connected to the device's socket.
struct Tool {
    Tool()
    {
        socket.connectToServer(simulator_protocol::socketPath());
        connected = waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; });
    }
    QLocalSocket socket;
    bool connected = false;
};

// Whether the device has answered on `socket` or hung up.
bool answeredOrGone(const QLocalSocket& socket)
{
    return socket.canReadLine() || socket.state() == QLocalSocket::UnconnectedState;
}

// Sends one command the way mirvo-sim does and returns the device's reply,
// nothing if it hung up instead.
QByteArray send(QLocalSocket& socket, const QStringList& command)
{
    socket.write(simulator_protocol::encodeCommand(command));
    if (!waitUntil([&] { return answeredOrGone(socket); }) || !socket.canReadLine())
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

// Plugged in, levels reported and unplugged again before the window polls: the
// poll that finds no device leaves no levels showing.
TEST_F(SimulatedDevice, LevelsOfADeviceUnpluggedBeforeAPollDoNotStay)
{
    Tool connection;
    ASSERT_TRUE(connection.connected);
    QLocalSocket& tool = connection.socket;
    // In one go: the device takes them one after another, with no poll between.
    tool.write(simulator_protocol::encodeCommand({"plug", "CID-4", "SN-1"}) +
               simulator_protocol::encodeCommand({"signal", "2", "14", "0", "30"}) +
               simulator_protocol::encodeCommand({"unplug"}));
    QByteArray replies;
    ASSERT_TRUE(waitUntil([&] {
        replies += tool.readAll();
        return replies.count('\n') == 3;
    }));
    EXPECT_EQ(replies, "tamam\ntamam\ntamam\n");

    QSignalSpy polls(form->findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout);
    ASSERT_TRUE(polls.wait(kGenerousWaitMs));
    EXPECT_EQ(labelText("Label9"), "Bağlantı bekleniyor");
    EXPECT_EQ(levelsShown(), (QStringList{"-/0", "-/0", "-/0", "-/0"}));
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
        if (c.dropped) {
            // A dropped client may still read why before the connection ends.
            EXPECT_TRUE(waitUntil([&] { return tool.state() == QLocalSocket::UnconnectedState; }))
                << c.label << ": not dropped";
            continue;
        }
        // A kept client gets its answer, and the next command on the same
        // connection is answered too.
        ASSERT_TRUE(waitUntil([&] { return answeredOrGone(tool); })) << c.label << ": not answered";
        EXPECT_TRUE(tool.canReadLine()) << c.label << ": dropped instead of answered";
        tool.readLine();
        EXPECT_TRUE(send(tool, {"status"}).startsWith("tamam")) << c.label << ": dropped after its answer";
    }
    // The device goes on answering others.
    Tool next;
    ASSERT_TRUE(next.connected);
    EXPECT_TRUE(send(next.socket, {"status"}).startsWith("tamam: model MMMM"));
}

namespace {

// A client of the device's socket that is no Qt program: it writes what it is
// given as far as the socket takes it, and reads only when asked to.
class RawClient {
public:
    explicit RawClient(const QString& path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), qMin<size_t>(name.size(), sizeof address.sun_path - 1));
        connected = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // The bytes the socket took now: 0 when it is full, -1 once the device has hung up.
    qint64 write(const QByteArray& bytes) const
    {
        const ssize_t written = ::send(fd_, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (written >= 0)
            return written;
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
    // What has come so far; `ended` turns true once the device has hung up.
    QByteArray read(bool& ended) const
    {
        QByteArray all;
        char chunk[65536];
        ssize_t got;
        while ((got = ::recv(fd_, chunk, sizeof chunk, 0)) > 0)
            all.append(chunk, got);
        ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        return all;
    }

    bool connected = false;

private:
    int fd_ = -1;
};

// What the device keeps for its clients: replies not yet taken and commands not yet read.
qint64 heldByDevice(const SimulatedMirvo& device)
{
    qint64 held = 0;
    for (const QLocalSocket* connection : device.findChildren<QLocalSocket*>())
        held += connection->bytesToWrite() + connection->bytesAvailable();
    return held;
}

}  // namespace

// A client that sends command after command and never reads a reply is cut
// off once its unread replies pass what the device keeps for it, so the device
// holds little however much is sent; it goes on answering others. A client
// that sends a burst of commands and then reads gets every reply.
TEST_F(SimulatedDevice, AClientThatLeavesItsRepliesUnreadIsCutOff)
{
    const QByteArray command = simulator_protocol::encodeCommand({"status"});
    {
        RawClient client(simulator_protocol::socketPath());
        ASSERT_TRUE(client.connected);
        const QByteArray burst = command.repeated(4096);
        constexpr qint64 kAtMost = 4 * 1024 * 1024;
        qint64 sent = 0;
        qint64 mostHeld = 0;
        for (int refused = 0; sent < kAtMost && refused < 100;) {
            const qint64 taken = client.write(burst.mid(int(sent % burst.size())));
            if (taken < 0)
                break;
            sent += taken;
            refused = taken > 0 ? 0 : refused + 1;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            mostHeld = qMax(mostHeld, heldByDevice(*device));
        }
        EXPECT_LT(sent, kAtMost) << "the device went on taking commands nobody read the replies of";
        EXPECT_LT(mostHeld, 512 * 1024);
        bool ended = false;
        EXPECT_TRUE(waitUntil([&] {
            client.read(ended);
            return ended;
        })) << "the connection was not ended";
        EXPECT_TRUE(waitUntil([&] { return device->findChildren<QLocalSocket*>().isEmpty(); }));
    }

    constexpr int kBurst = 1000;
    RawClient reader(simulator_protocol::socketPath());
    ASSERT_TRUE(reader.connected);
    ASSERT_EQ(reader.write(command.repeated(kBurst)), kBurst * command.size());
    int replies = 0;
    bool ended = false;
    EXPECT_TRUE(waitUntil([&] {
        replies += int(reader.read(ended).count('\n'));
        return replies >= kBurst || ended;
    }));
    EXPECT_EQ(replies, kBurst);
    EXPECT_FALSE(ended);

    Tool next;
    ASSERT_TRUE(next.connected);
    EXPECT_TRUE(send(next.socket, {"status"}).startsWith("tamam"));
}
