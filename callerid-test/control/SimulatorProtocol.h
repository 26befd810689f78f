#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What passes between the simulated device (inside Test) and the mirvo-sim
// tool: one command per line, a JSON array of texts, answered by one line that
// starts with "tamam" or "hata: ".
namespace simulator_protocol {

// The local socket of the simulated device: $MIRVO_SOCKET when set, otherwise
// "mirvo-sim" in the user's runtime folder (private to the user).
QString socketPath();

QByteArray encodeCommand(const QStringList& command);
// Throws MirvoError when the line is not a JSON array of texts.
QStringList decodeCommand(const QByteArray& line);

QByteArray okReply(const QString& detail = {});
QByteArray errorReply(const QString& message);
bool isOkReply(const QByteArray& reply);

}  // namespace simulator_protocol
