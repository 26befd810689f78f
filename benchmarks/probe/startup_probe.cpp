// Doravist itself, as a probe of its start: register/main.cpp is built into this
// program unchanged, and this watcher starts with the application. When the login
// window is first painted it writes "login" to standard output; it then logs in
// with the delivered password, and when the main window's list has been painted
// it writes "resident <kB> peak <kB>" and ends the process at once.
// DORAVIST_PROBE_FOLDER names the program folder (the register to start on);
// without it, the probe's own folder is the program folder, as for Doravist.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "foundation/core/files/ProgramFolder.h"
#include "foundation/ui/MessageBox.h"

namespace {

QByteArray statusField(const QByteArray& status, const char* name)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').first();
    }
    return "0";
}

void reportMemoryAndEnd()
{
    QFile file(QStringLiteral("/proc/self/status"));
    file.open(QIODevice::ReadOnly);
    const QByteArray status = file.readAll();
    std::printf("resident %s peak %s\n", statusField(status, "VmRSS:").constData(),
                statusField(status, "VmHWM:").constData());
    std::fflush(stdout);
    _exit(0);
}

class Watcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!loginSeen_ && widget->objectName() == QLatin1String("Guvenlik_Frm")) {
            loginSeen_ = true;
            // After this paint: the window is on screen.
            QTimer::singleShot(0, widget, [widget] {
                std::printf("login\n");
                std::fflush(stdout);
                widget->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("947"));
                widget->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            });
        } else if (loginSeen_ && widget->parentWidget()
                   && widget->parentWidget()->objectName() == QLatin1String("ListView1")
                   && widget->window()->objectName() == QLatin1String("cek_ana")) {
            QTimer::singleShot(0, widget, &reportMemoryAndEnd);
        }
        return false;
    }

private:
    bool loginSeen_ = false;
};

void startWatching()
{
    program_folder::setPath(qEnvironmentVariable("DORAVIST_PROBE_FOLDER"));
    // A question at the start would wait for a person: answer it No, and say on
    // standard error what it was (a start that fails says why there).
    message_box::setResponder([](const message_box::Shown& shown) {
        std::fprintf(stderr, "message: %s\n", shown.text.toUtf8().constData());
        std::fflush(stderr);
        return int(message_box::No);
    });
    QCoreApplication::instance()->installEventFilter(new Watcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
