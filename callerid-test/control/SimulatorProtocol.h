#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What passes between the simulated device (inside Test) and the mirvo-sim
// tool: one command per line, a JSON array of texts, answered by one line that
// starts with "tamam" or "hata: ".
namespace simulator_protocol {

// The longest line either side takes, its line end included. No command or
// reply of the tool comes near it; a peer sending longer ones is not the tool
// or the device and would otherwise make the other side hold all it sends.
constexpr qint64 kLongestLine = 64 * 1024;

// The local socket of the simulated device: `given` when the user names one,
// else $MIRVO_SOCKET when set, otherwise "mirvo-sim" in the user's runtime
// folder; empty when there is no runtime folder to use. Always an absolute
// path: a bare name would land in the temporary folder every user shares.
QString socketPath(const QString& given = {});

// Why no socket may be made or reached at `path`, in Turkish; empty when its
// folder is the user's own, a real folder (not a link) that no one else may
// enter. Elsewhere another user could put a socket there first, hold the
// device's place, and hear the tool's commands.
QString socketFolderProblem(const QString& path);

QByteArray encodeCommand(const QStringList& command);
// Throws MirvoError when the line is not a JSON array of texts.
QStringList decodeCommand(const QByteArray& line);

QByteArray okReply(const QString& detail = {});
QByteArray errorReply(const QString& message);
bool isOkReply(const QByteArray& reply);

// A reply line as text for a terminal: every control character of it (escape
// sequences would drive the terminal) replaced, one line end at its end.
QString printableReply(const QByteArray& reply);

}  // namespace simulator_protocol
