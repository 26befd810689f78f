#pragma once

#include "callerid-test/control/Mirvo.h"

#include <QSet>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// A caller-ID device that lives in software, so the test program can be tried
// and tested without hardware. Start() opens a local socket on which the
// mirvo-sim tool plugs the device in or out, rings it and reports signal
// levels; tests call the same operations directly.
class SimulatedMirvo : public Mirvo {
    Q_OBJECT
public:
    static QString classId();

    // `socketPath` as simulator_protocol::socketPath gives it, so that the
    // device listens where the tool looks.
    explicit SimulatedMirvo(QString socketPath, QObject* parent = nullptr);
    ~SimulatedMirvo() override;

    void Start() override;
    QString GetInfo(const QString& key) override;
    void ServiceCommand() override;
    bool Property201() override;
    void SetProperty201(bool value) override;

    // The device side. Each throws MirvoError when the device could not do it
    // (not started, not plugged in, bad arguments).
    void plugIn(const QString& model, const QString& serial);
    void unplug();
    void ring(const QString& line, const QString& number, const QString& dateTime);
    void reportLevels(const QStringList& levels);  // one to eight texts, passed on as they are
    // The next call of that operation fails: "devicemodel", "serial", "service"
    // or "property".
    void failNext(const QString& operation);

    int serviceCommandCount() const { return serviceCommands_; }
    bool isStarted() const;

    // One command of the tool, answered with one reply line.
    QByteArray execute(const QStringList& command);

private:
    void acceptConnections();
    void answer(QLocalSocket* client);
    // Ends the connection of a client that sent a line longer than the device keeps.
    void drop(QLocalSocket* client);
    // Ends at once the connection of a client that leaves its replies unread.
    void abandon(QLocalSocket* client);
    void requireStarted() const;
    void requirePluggedIn() const;
    void failIfAsked(const QString& operation);
    QString status() const;

    QString socketPath_;
    QLocalServer* server_ = nullptr;
    QString model_;
    QString serial_;
    bool property201_ = true;
    int serviceCommands_ = 0;
    QSet<QString> failing_;
};
