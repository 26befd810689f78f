// The report runner itself, as a probe of its first page: report/runner/main.cpp
// is built into this program unchanged, and this watcher starts with it. When
// the preview's pages are first painted it writes "page" to standard output and
// ends the process at once. With --pdf the runner writes its PDF and ends by
// itself, as it always does.
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

class Watcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("pages")) {
            // After this paint: the page is on screen.
            QTimer::singleShot(0, [] {
                std::printf("page\n");
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }
};

void startWatching()
{
    QCoreApplication::instance()->installEventFilter(new Watcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
