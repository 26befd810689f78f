// The report runner itself, as a probe of how its preview comes up:
// report/runner/main.cpp is built into this program unchanged, and this watcher
// starts with it. As it starts it writes "pid <its process id>" to the file that
// PREVIEW_PROBE_REPORT names, so that a test can end a runner whose preview never
// comes up. Once the preview has become the active window it writes
// "preview shown <0|1> minimized <0|1> active <0|1>" there and ends the process
// at once.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace {

void report(const QByteArray& line)
{
    QFile file(qEnvironmentVariable("PREVIEW_PROBE_REPORT"));
    if (file.open(QIODevice::Append))
        file.write(line + '\n');
}

QByteArray flag(bool value)
{
    return value ? "1" : "0";
}

class Watcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->objectName() == QLatin1String("raporla") &&
            watched->isWidgetType()) {
            auto* preview = static_cast<QWidget*>(watched);
            // Once the activation has gone round: the window as the person sees it.
            QTimer::singleShot(0, preview, [preview] {
                report("preview shown " + flag(preview->isVisible()) + " minimized " + flag(preview->isMinimized()) +
                       " active " + flag(preview->isActiveWindow()));
                _exit(0);
            });
        }
        return false;
    }
};

void startWatching()
{
    report("pid " + QByteArray::number(qint64(getpid())));
    QCoreApplication::instance()->installEventFilter(new Watcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
