#pragma once

// The start-up probe (benchmarks/probe/startup_probe.cpp: Doravist itself with a
// watcher) run as a fresh process on a program folder, offscreen unless
// QT_QPA_PLATFORM says otherwise.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <utility>

namespace probe {

struct Run {
    bool ok = false;
    qint64 nsecsToLine = 0;  // from the process's start to the line asked for
    QByteArray output;       // everything the probe wrote
};

// Starts the probe with `settings` added to its environment and waits for a line
// beginning with `line`, then for the probe's end.
inline Run run(const QString& folder, const QByteArray& line, const QList<std::pair<QString, QString>>& settings = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DORAVIST_PROBE_FOLDER"), folder);
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : settings)
        environment.insert(name, value);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Run result;
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(STARTUP_PROBE), {});
    const auto seen = [&] { return result.output.startsWith(line) || result.output.contains("\n" + line); };
    while (!seen() && probe.waitForReadyRead(120000))
        result.output += probe.readAllStandardOutput();
    result.nsecsToLine = clock.nsecsElapsed();
    result.ok = seen();
    probe.waitForFinished(120000);
    result.output += probe.readAllStandardOutput();
    return result;
}

// The number that follows `word` in what the probe wrote; 0 when there is none.
inline double numberAfter(const QByteArray& output, const QByteArray& word)
{
    const qsizetype at = output.indexOf(word + ' ');
    if (at < 0)
        return 0;
    return output.mid(at + word.size() + 1).split('\n').first().split(' ').first().toDouble();
}

}  // namespace probe
