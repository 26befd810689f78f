// The device's socket and the mirvo-sim tool against other users of the
// machine: the socket lives only in a folder of the user's own that no one else
// may enter, and what comes back over it reaches the terminal only as text.
#include "tests/callerid-test/TestWindowFixture.h"

#include "callerid-test/control/SimulatorProtocol.h"
#include "tests/common/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Sets environment variables (an empty value removes one) and puts them back as
// they were when it ends.
class Environment {
public:
    explicit Environment(const std::map<QByteArray, QByteArray>& values)
    {
        for (const auto& [name, value] : values) {
            before_[name] = qEnvironmentVariableIsSet(name.constData())
                                ? std::optional<QByteArray>(qgetenv(name.constData()))
                                : std::nullopt;
            set(name, value.isEmpty() ? std::nullopt : std::optional<QByteArray>(value));
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : before_)
            set(name, value);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void set(const QByteArray& name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    std::map<QByteArray, std::optional<QByteArray>> before_;
};

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// mirvo-sim with the test's environment as it is now, in `workingFolder` when
// one is given; the test's own event loop turns meanwhile, so a device in this
// process can answer it.
ToolRun mirvoSim(const QStringList& arguments, const QString& workingFolder = {})
{
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    tool.start(QStringLiteral(MIRVO_SIM), arguments);
    if (!waitUntil([&] { return tool.state() == QProcess::NotRunning; }))
        tool.kill();
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

bool makeFolder(const QString& path, mode_t mode)
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a device that ended without closing its socket leaves behind: a socket
// file that nothing listens on.
bool leaveStaleSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound;
}

}  // namespace

using SocketFolder = TestWindowFixture;

// Where the socket would be somewhere others may reach, Test opens without the
// device and says why on its error line, and mirvo-sim names the same reason
// without talking to whatever another user may have put there.
TEST_F(SocketFolder, TheDeviceAndTheToolUseOnlyAFolderOfTheUsersOwnThatNoOneElseMayEnter)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString shared = scratch.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(makeFolder(shared, 01777));  // like /tmp: everyone may write
    const QString userName = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    const QString notPrivate = QStringLiteral("başkalarının giremediği");

    const struct {
        const char* label;
        std::function<bool()> prepare;                 // makes the folder as the case has it
        std::map<QByteArray, QByteArray> environment;  // what both programs then get
        QString socket;                                // where the device's socket would be
        QStringList reason;                            // what both say of it
        bool onlyAsRoot = false;
    } cases[] = {
        {"no runtime folder: another took its place in the shared folder",
         [&] {
             QFile taken(shared + QStringLiteral("/runtime-") + userName);
             return taken.open(QIODevice::WriteOnly);
         },
         {{"MIRVO_SOCKET", {}}, {"XDG_RUNTIME_DIR", {}}, {"TMPDIR", QFile::encodeName(shared)}},
         shared + QStringLiteral("/mirvo-sim"),
         {QStringLiteral("XDG_RUNTIME_DIR")}},
        {"a folder everyone may write", [&] { return true; },
         {{"MIRVO_SOCKET", QFile::encodeName(shared + QStringLiteral("/cihaz"))}},
         shared + QStringLiteral("/cihaz"),
         {notPrivate, shared}},
        {"a folder others may enter",
         [&] { return makeFolder(scratch.filePath(QStringLiteral("acik")), 0711); },
         {{"MIRVO_SOCKET", QFile::encodeName(scratch.filePath(QStringLiteral("acik/cihaz")))}},
         scratch.filePath(QStringLiteral("acik/cihaz")),
         {notPrivate, scratch.filePath(QStringLiteral("acik"))}},
        {"a link to a private folder",
         [&] {
             return makeFolder(scratch.filePath(QStringLiteral("ozel")), 0700) &&
                    QFile::link(scratch.filePath(QStringLiteral("ozel")), scratch.filePath(QStringLiteral("bag")));
         },
         {{"MIRVO_SOCKET", QFile::encodeName(scratch.filePath(QStringLiteral("bag/cihaz")))}},
         scratch.filePath(QStringLiteral("bag/cihaz")),
         {notPrivate, scratch.filePath(QStringLiteral("bag"))}},
        {"a private folder of another user (only root can make one to try)",
         [&] {
             const QByteArray folder = QFile::encodeName(scratch.filePath(QStringLiteral("baskasi")));
             return makeFolder(scratch.filePath(QStringLiteral("baskasi")), 0700) &&
                    ::chown(folder.constData(), 65534, 65534) == 0;
         },
         {{"MIRVO_SOCKET", QFile::encodeName(scratch.filePath(QStringLiteral("baskasi/cihaz")))}},
         scratch.filePath(QStringLiteral("baskasi/cihaz")),
         {notPrivate, scratch.filePath(QStringLiteral("baskasi"))},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.prepare()) {
            ASSERT_TRUE(c.onlyAsRoot && ::geteuid() != 0) << "could not make the folder";
            continue;
        }
        Environment environment(c.environment);

        openWindow(SimulatedMirvo::classId());
        ASSERT_NE(device, nullptr);
        EXPECT_FALSE(device->isStarted());
        EXPECT_FALSE(QFileInfo::exists(c.socket)) << "the device made its socket there";
        const QString errorLine = memo().last();
        for (const QString& part : c.reason)
            EXPECT_TRUE(errorLine.contains(part)) << errorLine.toStdString();
        form.reset();

        // Another user listening where the socket would be, to take the device's place.
        QLocalServer other;
        ASSERT_TRUE(other.listen(c.socket)) << other.errorString().toStdString();
        const ToolRun run = mirvoSim({QStringLiteral("status")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        for (const QString& part : c.reason)
            EXPECT_TRUE(run.err.contains(part)) << run.err.toStdString();
        EXPECT_FALSE(other.hasPendingConnections() || other.waitForNewConnection(0)) << "the tool talked to it";
    }
}

// A relative XDG_RUNTIME_DIR names no runtime folder (those are absolute
// paths), so both programs take it as unset and meet in the private folder Qt
// makes then. Read against the working directory by one and as a bare name in
// the shared temporary folder by the other, it would lead the tool to whatever
// another user left listening there.
TEST_F(SocketFolder, ARelativeRuntimeFolderCountsAsNoneForTheDeviceAndTheTool)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString shared = scratch.filePath(QStringLiteral("tmp"));
    const QString workingFolder = scratch.filePath(QStringLiteral("calisma"));
    ASSERT_TRUE(makeFolder(shared, 01777));
    ASSERT_TRUE(makeFolder(shared + QStringLiteral("/run"), 0700));         // another user's
    ASSERT_TRUE(makeFolder(workingFolder + QStringLiteral("/run"), 0700));  // the user's own
    QLocalServer other;
    ASSERT_TRUE(other.listen(shared + QStringLiteral("/run/mirvo-sim"))) << other.errorString().toStdString();
    Environment environment(
        {{"MIRVO_SOCKET", {}}, {"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", QFile::encodeName(shared)}});

    {
        const QString before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(workingFolder));
        const auto goBack = qScopeGuard([&] { QDir::setCurrent(before); });
        openWindow(SimulatedMirvo::classId());
    }
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->isStarted()) << memo().join(u'\n').toStdString();

    const ToolRun run = mirvoSim({QStringLiteral("status")}, workingFolder);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("tamam: cihaz takılı değil"))) << run.out.toStdString();
    EXPECT_FALSE(other.hasPendingConnections() || other.waitForNewConnection(0)) << "the tool talked to it";
}

// Only a socket left behind, that nothing answers on, gives way to the
// device's own. Whatever else stands at its path (the user's file, a link, a
// folder) stays as it is: Test opens without the device and says why.
TEST_F(SocketFolder, OnlyALeftoverSocketIsRemovedToMakeRoomForTheDevice)
{
    QTemporaryDir scratch;  // the user's own, permissions 700
    ASSERT_TRUE(scratch.isValid());
    const QByteArray contents = "müşteri listesi\n";
    const struct {
        const char* label;
        std::function<bool(const QString&)> prepare;     // puts something at the socket's path
        std::function<bool(const QString&)> stillThere;  // whether it is as it was; none where it gives way
    } cases[] = {
        {"a socket nothing answers on", leaveStaleSocket, nullptr},
        {"a file with contents", [&](const QString& path) { return writeFile(path, contents); },
         [&](const QString& path) { return readFile(path) == contents; }},
        {"a link to a file",
         [&](const QString& path) {
             return writeFile(path + QStringLiteral("-hedef"), contents) &&
                    QFile::link(path + QStringLiteral("-hedef"), path);
         },
         [&](const QString& path) {
             return QFileInfo(path).isSymLink() && readFile(path + QStringLiteral("-hedef")) == contents;
         }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); },
         [](const QString& path) { return QFileInfo(path).isDir(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = scratch.filePath(QString::fromUtf8(c.label).replace(u' ', u'-'));
        ASSERT_TRUE(c.prepare(path));
        Environment environment({{"MIRVO_SOCKET", QFile::encodeName(path)}});

        openWindow(SimulatedMirvo::classId());
        ASSERT_NE(device, nullptr);
        const QString errorLine = memo().value(memo().size() - 1);
        if (!c.stillThere) {
            EXPECT_TRUE(device->isStarted()) << errorLine.toStdString();
            continue;
        }
        EXPECT_FALSE(device->isStarted());
        EXPECT_TRUE(c.stillThere(path));
        EXPECT_TRUE(errorLine.contains(QStringLiteral("soket olmayan")) && errorLine.contains(path))
            << errorLine.toStdString();
    }
}

// The tool prints the device's reply as text, every control character replaced
// (a peer's escape sequences would drive the terminal), drops a reply longer
// than the device's own line limit instead of holding all that comes, and
// waits for a whole reply no longer than it waits for its first byte, however
// slowly the bytes trickle in.
TEST_F(SocketFolder, TheToolPrintsRepliesWithoutControlCharactersAndGivesUpOnOverlongOrEndlessOnes)
{
    constexpr int kLimit = 64 * 1024;
    // A byte this often is far more often than the tool waits for a reply;
    // this many of them take ten times as long as that wait.
    constexpr int kTrickleMs = 250;
    constexpr int kManyTrickles = 120;
    const QString replacement(QChar::ReplacementCharacter);
    const struct {
        const char* label;
        QByteArray reply;  // sent, the connection then left open
        int exitCode;
        QString out;
        QString err;            // a part of it
        bool trickled = false;  // sent a byte at a time
    } cases[] = {
        {"escape sequences in a reply", "tamam: \x1b]0;ba\xc5\x9fl\xc4\xb1k\x07\x1b[2Jk\xc4\xb1rm\xc4\xb1z\xc4\xb1\tve\r\xc2\x9bson\n", 0,
         "tamam: " + replacement + "]0;başlık" + replacement + replacement + "[2Jkırmızı" + replacement + "ve" +
             replacement + replacement + "son\n",
         {}},
        {"in an error", "hata: \x1b[31mk\xc4\xb1rm\xc4\xb1z\xc4\xb1\n", 1, {}, "hata: " + replacement + "[31mkırmızı\n"},
        {"a reply of exactly the limit", "tamam: " + QByteArray(kLimit - 8, 'x') + '\n', 0,
         "tamam: " + QString(kLimit - 8, u'x') + '\n', {}},
        {"one byte more", "tamam: " + QByteArray(kLimit - 7, 'x') + '\n', 1, {}, QStringLiteral("65536")},
        {"a reply that never ends", "tamam: " + QByteArray(4 * kLimit, 'x'), 1, {}, QStringLiteral("65536")},
        {"a reply that trickles in and never ends its line", "tamam: " + QByteArray(kManyTrickles, 'x'), 1, {},
         QStringLiteral("cihaz yanıt vermedi"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A device of someone else's in the user's own folder: the tool cannot
        // tell, and must not let it reach further than its own output.
        QLocalServer peer;
        ASSERT_TRUE(peer.listen(simulator_protocol::socketPath() + QStringLiteral("-peer")));
        QList<QLocalSocket*> answered;
        qsizetype sent = 0;
        QObject::connect(&peer, &QLocalServer::newConnection, [&] {
            QLocalSocket* client = peer.nextPendingConnection();
            answered << client;
            auto* trickle = new QTimer(client);
            QObject::connect(trickle, &QTimer::timeout, client, [client, trickle, &c, &sent] {
                if (sent == c.reply.size() || client->state() != QLocalSocket::ConnectedState)
                    return trickle->stop();
                client->write(c.reply.mid(sent++, 1));
            });
            QObject::connect(client, &QLocalSocket::readyRead, client, [client, trickle, &c, &sent] {
                if (!client->canReadLine())
                    return;
                client->readAll();
                if (c.trickled)
                    return trickle->start(kTrickleMs);
                client->write(c.reply);
                sent = c.reply.size();
            });
        });
        const ToolRun run = mirvoSim({QStringLiteral("--socket"), peer.fullServerName(), QStringLiteral("status")});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        EXPECT_EQ(answered.size(), 1);
        if (c.trickled)
            EXPECT_LT(sent, c.reply.size()) << "the tool waited as long as bytes came";
    }
}
