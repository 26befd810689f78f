// What a person waits for at the main list of the cheque register, over the
// registers of ChequeRegister.h (10 000 and 100 000 received cheques; 1 000 000
// with DORAVIST_BENCH_MILLION=1):
// - MainListReload: a filter chosen on the shown main window, to the list painted
//   with every cheque (the query, the rows, the column fitting and the view
//   taking and painting the rows);
// - RawRead: SQLite alone reading the same rows and columns, in the same run, as
//   the yardstick of the list's own overhead;
// - ThreeUpPresses: Up pressed three times on the start date box, to the final
//   list painted;
// - ChequeQueryOneYear: the data core alone over a year of cheques.
// Each reports the rows listed and the resident memory after the list shows.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "benchmarks/ChequeRegister.h"
#include "definitions/bankalar.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/DateBox.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "register/bugunku_cekler.h"
#include "register/cek_ana.h"
#include "register/core/ChequeList.h"

namespace {

void registerSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10000)->Arg(100000);
    if (cheque_register::millionAsked())
        benchmark->Arg(1000000);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Counts the paints of a widget, so that a measurement can end on the paint
// that showed the rows, and paint itself when the event loop did not.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) : watched_(watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }
    // Lets the event loop run what is pending (a reload asked for, the view's
    // layout, the paint); paints when nothing did.
    void untilPainted()
    {
        const int before = paints_;
        QApplication::processEvents();
        if (paints_ == before)
            watched_->repaint();
    }
    int paints() const { return paints_; }

private:
    QWidget* watched_;
    int paints_ = 0;
};

void unloadWindows()
{
    unloadForm<bugunku_cekler>();
    unloadForm<bankalar>();
    unloadForm<cek_ana>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window over a register, as after the login: created (with its first
// load), shown and activated.
cek_ana& shownMainWindow(int cheques)
{
    program_folder::setPath(cheque_register::folder(cheques));
    message_box::setResponder([](const message_box::Shown&) { return int(message_box::No); });
    cek_ana& window = form<cek_ana>();
    window.show();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    QApplication::processEvents();
    return window;
}

void finish(benchmark::State& state, cek_ana& window)
{
    state.counters["rows"] = window.ListView1->rowCount();
    state.counters["resident_MB"] = residentMegabytes();
    unloadWindows();
}

void MainListReload(benchmark::State& state)
{
    cek_ana& window = shownMainWindow(int(state.range(0)));
    PaintCounter painted(window.ListView1->viewport());
    for (auto _ : state) {
        // "ALDIĞIMIZ ÇEKLER" chosen again: every received cheque, listed anew.
        emit window.Combo1->activated(0);
        painted.untilPainted();
    }
    state.counters["paints"] = benchmark::Counter(painted.paints(), benchmark::Counter::kAvgIterations);
    finish(state, window);
}
BENCHMARK(MainListReload)->Apply(registerSizes);

void ThreeUpPresses(benchmark::State& state)
{
    cek_ana& window = shownMainWindow(int(state.range(0)));
    PaintCounter painted(window.ListView1->viewport());
    window.tarihboX1->setFocus();
    window.tarihboX1->setCurrentSection(QDateTimeEdit::DaySection);
    painted.untilPainted();
    // Up three times, then Down three times: the dates stay before every cheque,
    // so each final list holds all of them.
    Qt::Key key = Qt::Key_Up;
    const int queriesBefore = cheque_list::queriesRun();
    for (auto _ : state) {
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(window.tarihboX1, key);
        painted.untilPainted();
        key = key == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up;
    }
    state.counters["reloads_per_3_presses"] =
        double(cheque_list::queriesRun() - queriesBefore) / double(state.iterations());
    finish(state, window);
}
BENCHMARK(ThreeUpPresses)->Apply(registerSizes);

// The same rows and columns as the main list over all dates, read by SQLite alone.
void RawRead(benchmark::State& state)
{
    const QString folder = cheque_register::folder(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(folder + "/CEKLER.mdb").constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    // As the list's own connection reads.
    sqlite3_exec(db, "pragma mmap_size = 1073741824", nullptr, nullptr, nullptr);
    const char* query =
        "select cek_id, cek_vade, cek_tutar, cek_banka, cek_sube, cek_hesapno, cek_no, cek_durum, cek_sahibi, "
        "cek_user_ad, cek_aciklama from CEKLERIM where cek_yon = '0' and cek_vade_sira between '20000101' and "
        "'99991231' and (cek_aciklama <> '' or cek_sahibi <> '') order by cek_vade_sira desc, cek_id desc";
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, query, -1, &statement, nullptr);
        rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < 11; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                bytes += sqlite3_column_bytes(statement, column);
            }
            ++rows;
        }
        benchmark::DoNotOptimize(bytes);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}
BENCHMARK(RawRead)->Apply(registerSizes);

// The data core alone, without the list widget: a year of cheques.
void ChequeQueryOneYear(benchmark::State& state)
{
    program_folder::setPath(cheque_register::folder(int(state.range(0))));
    module_ana::DURUMLARI_YUKLE();
    cheque_list::Filter filter;
    filter.from = cheque_register::lastDueDate().addYears(-1).addDays(1);
    filter.to = cheque_register::lastDueDate();
    qint64 rows = 0;
    for (auto _ : state)
        rows = cheque_list::load(filter).rows.size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(ChequeQueryOneYear)->Apply(registerSizes);

}  // namespace
