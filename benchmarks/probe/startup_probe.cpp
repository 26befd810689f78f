// Doravist itself, as a probe of its start: register/main.cpp is built into this
// program unchanged, and this watcher starts with the application. When the login
// window is first painted it writes "login" to standard output; it then types
// each password DORAVIST_PROBE_PASSWORDS lists (separated by commas; the delivered
// one by default) into the password box with the keys and clicks "&Giriş Yap",
// writing "password <typed>" before each, until the login window is gone. Each
// message box is answered No (Yes with DORAVIST_PROBE_ANSWER=yes) and written as
// "message <text>" (line breaks as \r and \n), each showing of the due-cheque
// window as "due <its count>", and both followed by " | shown " and the object
// names of the windows on screen then; the due-cheque window is then closed with
// its "KAPAT". When the main window's list has been painted the watcher
// does what DORAVIST_PROBE_THEN asks and ends the process at once:
// - "memory" (or nothing): writes "resident <kB> peak <kB>";
// - "reload": chooses "ALDIĞIMIZ ÇEKLER" again from the direction box's list with
//   the mouse, as a person does, and writes "reload <ns> faults <n>": the time
//   from the click to the reloaded list painted, and the page faults meanwhile;
//   as many times as DORAVIST_PROBE_RELOADS says (once by default).
// With DORAVIST_PROBE_RAWREAD=1 it only reads, by SQLite alone, the rows and
// columns the main list shows, writes "read <ns>" and ends before any window:
// SQLite's own first read in a fresh process, as the yardstick of that reload.
// DORAVIST_PROBE_FOLDER names the program folder (the register to start on).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "foundation/core/access/SqliteOpen.h"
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

void tell(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// " | shown " and the object names of the windows on screen, in name order.
QString windowsOnScreen()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    names.sort();
    return QStringLiteral(" | shown ") + names.join(u',');
}

void tellAndEnd(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
    _exit(0);
}

void reportMemoryAndEnd()
{
    QFile file(QStringLiteral("/proc/self/status"));
    file.open(QIODevice::ReadOnly);
    const QByteArray status = file.readAll();
    tellAndEnd("resident " + statusField(status, "VmRSS:") + " peak " + statusField(status, "VmHWM:"));
}

// The same rows and columns as the main list over all dates, as the list's own
// connection reads them (the file mapped).
void rawReadAndEnd(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3* db = nullptr;
    sqlite_open::open(folder + QStringLiteral("/CEKLER.mdb"), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &db);
    sqlite3_exec(db, "pragma mmap_size = 1073741824", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "select cek_id, cek_vade, cek_tutar, cek_banka, cek_sube, cek_hesapno, cek_no, cek_durum, "
                       "cek_sahibi, cek_user_ad, cek_aciklama from CEKLERIM where cek_yon = '0' and cek_vade_sira "
                       "between '20000101' and '99991231' and (cek_aciklama <> '' or cek_sahibi <> '') "
                       "order by cek_vade_sira desc, cek_id desc",
                       -1, &statement, nullptr);
    qint64 bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < 11; ++column) {
            sqlite3_column_text(statement, column);
            bytes += sqlite3_column_bytes(statement, column);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    const qint64 elapsed = clock.nsecsElapsed();
    tellAndEnd("read " + QByteArray::number(elapsed) + " bytes " + QByteArray::number(bytes));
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
                tell(QStringLiteral("login"));
                logIn(widget);
            });
        } else if (widget->objectName() == QLatin1String("bugunku_cekler") && !dueWindows_.contains(widget)) {
            // Once for each showing: it is closed at the next turn of the event loop.
            dueWindows_ << widget;
            QTimer::singleShot(0, widget, [this, widget] { dueWindowShown(widget); });
        } else if (loginSeen_ && isMainList(widget)) {
            if (!listSeen_) {
                listSeen_ = true;
                QTimer::singleShot(0, widget, [this, widget] { mainListShown(widget); });
            } else if (reloaded_) {
                reloaded_ = false;
                QTimer::singleShot(0, widget, [this] { reloadPainted(); });
            }
        }
        return false;
    }

private:
    static void logIn(QWidget* login)
    {
        QPointer<QWidget> window = login;
        const QString listed = qEnvironmentVariable("DORAVIST_PROBE_PASSWORDS", QStringLiteral("947"));
        for (const QString& password : listed.split(u',')) {
            if (!window || !window->isVisible())
                return;
            tell(QStringLiteral("password ") + password);
            auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClicks(box, password);
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        }
    }

    void dueWindowShown(QWidget* window)
    {
        tell(QStringLiteral("due ") + window->findChild<QLabel*>(QStringLiteral("Label6"))->text() + windowsOnScreen());
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
        dueWindows_.removeAll(window);
    }

    static bool isMainList(QWidget* widget)
    {
        return widget->parentWidget() && widget->parentWidget()->objectName() == QLatin1String("ListView1")
               && widget->window()->objectName() == QLatin1String("cek_ana");
    }

    void mainListShown(QWidget* viewport)
    {
        if (qEnvironmentVariable("DORAVIST_PROBE_THEN") != QLatin1String("reload"))
            reportMemoryAndEnd();
        reloadsLeft_ = qMax(1, qEnvironmentVariableIntValue("DORAVIST_PROBE_RELOADS"));
        // The window active, as a window manager makes it when it shows (a bare
        // X server has none): a window not yet active reloads nothing.
        QWidget* window = viewport->window();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            tellAndEnd("inactive");
        auto* list = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] { reloaded_ = true; });
        direction_ = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
        chooseReceivedAgain();
    }

    void chooseReceivedAgain()
    {
        direction_->showPopup();
        // Once the list is open on screen: the click on its first entry.
        QTimer::singleShot(200, direction_, [this] {
            QAbstractItemView* entries = direction_->view();
            const QPoint first = entries->visualRect(entries->model()->index(0, 0)).center();
            faultsBefore_ = minorFaults();
            clock_.start();
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, first);
        });
    }

    // After the paint that showed the reloaded list: its time, then the next reload or the end.
    void reloadPainted()
    {
        const qint64 elapsed = clock_.nsecsElapsed();
        std::printf("reload %lld faults %ld\n", elapsed, minorFaults() - faultsBefore_);
        std::fflush(stdout);
        if (--reloadsLeft_ > 0)
            chooseReceivedAgain();
        else
            _exit(0);
    }

    static long minorFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }

    QList<QWidget*> dueWindows_;  // the due-cheque windows on screen, seen painted
    bool loginSeen_ = false;
    bool listSeen_ = false;
    bool reloaded_ = false;
    int reloadsLeft_ = 0;
    long faultsBefore_ = 0;
    QComboBox* direction_ = nullptr;
    QElapsedTimer clock_;
};

void startWatching()
{
    const QString folder = qEnvironmentVariable("DORAVIST_PROBE_FOLDER");
    if (qEnvironmentVariableIntValue("DORAVIST_PROBE_RAWREAD") == 1)
        rawReadAndEnd(folder);
    program_folder::setPath(folder);
    // A question at the start would wait for a person: answer it as asked, and
    // say on standard error what it was (a start that fails says why there), and
    // on standard output among the windows shown.
    const bool yes = qEnvironmentVariable("DORAVIST_PROBE_ANSWER") == QLatin1String("yes");
    message_box::setResponder([yes](const message_box::Shown& shown) {
        std::fprintf(stderr, "message: %s\n", shown.text.toUtf8().constData());
        std::fflush(stderr);
        QString text = shown.text;
        text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
        tell(QStringLiteral("message ") + text + windowsOnScreen());
        return int(yes ? message_box::Yes : message_box::No);
    });
    QCoreApplication::instance()->installEventFilter(new Watcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
