// What a person waits for at the main list of the cheque register, over the
// registers of ChequeRegister.h (10 000 and 100 000 received cheques; 1 000 000
// with DORAVIST_BENCH_MILLION=1). Each time runs from a person's action to the
// list painted with every cheque (the query, the rows, the column fitting and
// the view taking and painting the rows), on the display QT_QPA_PLATFORM names
// (offscreen by default; xcb with DISPLAY for a real X server):
// - MainListFirstReload: "ALDIĞIMIZ ÇEKLER" chosen again with the mouse from the
//   direction box's list of the shown main window, as the first reload of a
//   fresh process (Doravist itself, through the start-up probe): what a person
//   meets after logging in;
// - MainListReload: the same choice made again and again in that process;
// - RawRead: SQLite alone reading the same rows and columns, in the same run, as
//   the yardstick of the list's own overhead; RawReadFirst: the same read as the
//   first of a fresh process, the yardstick of MainListFirstReload;
// - ThreeUpPresses: Up pressed three times on the start date box with the event
//   loop turning between the presses for 10, 40 or 120 ms, as between a
//   person's presses, from the first press to the final list painted; it also
//   reports the reloads made, the time from the last press to the list painted
//   and the time the reloads held the window;
// - ChequeQueryOneYear: the data core alone over a year of cheques;
// - ListPartsFound: where the parts of the main list meet, found from the
//   pages of the index the list is read in the order of, under a read.
// - MainListMemory: the private memory of the process after the main window's
//   first list, and after six changes between received and issued cheques that
//   end on the received ones again: a list that changes must not keep more
//   memory with every change.
// The reloads report the page faults they cost; the in-process ones the rows
// listed and the resident memory after the list shows.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "benchmarks/ChequeRegister.h"
#include "benchmarks/Probe.h"
#include "definitions/bankalar.h"
#include "foundation/core/access/DatabaseFile.h"
#include "foundation/core/access/SqliteOpen.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/DateBox.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "register/bugunku_cekler.h"
#include "register/cek_ana.h"
#include "register/core/ChequeList.h"
#include "register/core/DueRanges.h"

namespace {

void registerSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10000)->Arg(100000);
    if (cheque_register::millionAsked())
        benchmark->Arg(1000000);
    benchmark->Unit(benchmark::kMillisecond);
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

// The memory this process alone holds (what no other process shares with it):
// its private pages, resident or not yet given back to the system.
double privateMegabytes()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    double kilobytes = 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            kilobytes += line.mid(14).trimmed().split(' ').first().toDouble();
    }
    return kilobytes / 1024.0;
}

// Turns the event loop until the list has been painted with rows that came in
// after arm(): the paint and the flush to the display both done. Adds up the
// time the reloads held the window, from emptying the list to its new rows.
class ListPainted : public QObject {
public:
    explicit ListPainted(ListView* list) : list_(list)
    {
        list->viewport()->installEventFilter(this);
        connect(list->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { reloading_.start(); });
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] {
            rowsIn_ = true;
            if (reloading_.isValid())
                heldNsecs_ += reloading_.nsecsElapsed();
            reloading_.invalidate();
        });
    }
    // The time the reloads held the window so far, in milliseconds.
    double heldMs() const { return double(heldNsecs_) / 1e6; }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && rowsIn_)
            painted_ = true;
        return false;
    }
    void arm() { rowsIn_ = painted_ = false; }
    void wait()
    {
        QDeadlineTimer deadline(120000);
        while (!painted_ && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

private:
    ListView* list_;
    bool rowsIn_ = false;
    bool painted_ = false;
    QElapsedTimer reloading_;
    qint64 heldNsecs_ = 0;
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

// What each reload of one probe process (Doravist itself) reported: its time
// from the click to the list painted, and its page faults.
struct ProbeReload {
    double nsecs = 0;
    double faults = 0;
};

std::vector<ProbeReload> reloadsInFreshProcess(const QString& folder, int reloads)
{
    const probe::Run run = probe::run(folder, "reload", {{QStringLiteral("DORAVIST_PROBE_THEN"), QStringLiteral("reload")},
                                                       {QStringLiteral("DORAVIST_PROBE_RELOADS"), QString::number(reloads)}});
    std::vector<ProbeReload> all;
    for (const QByteArray& line : run.output.split('\n')) {
        if (line.startsWith("reload "))
            all.push_back({probe::numberAfter(line, "reload"), probe::numberAfter(line, "faults")});
    }
    return all;
}

// The reloads after the first, each an iteration; a fresh process makes six at a time.
void MainListReload(benchmark::State& state)
{
    const QString folder = cheque_register::folder(int(state.range(0)));
    std::vector<ProbeReload> waiting;
    double faults = 0;
    for (auto _ : state) {
        if (waiting.empty()) {
            waiting = reloadsInFreshProcess(folder, 6);
            if (waiting.size() < 2) {
                state.SkipWithError("the probe did not reload");
                break;
            }
            waiting.erase(waiting.begin());
        }
        state.SetIterationTime(waiting.back().nsecs / 1e9);
        faults += waiting.back().faults;
        waiting.pop_back();
    }
    state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}
BENCHMARK(MainListReload)->Apply(registerSizes)->UseManualTime();

void MainListFirstReload(benchmark::State& state)
{
    const QString folder = cheque_register::folder(int(state.range(0)));
    double faults = 0;
    for (auto _ : state) {
        const std::vector<ProbeReload> first = reloadsInFreshProcess(folder, 1);
        if (first.empty()) {
            state.SkipWithError("the probe did not reload");
            break;
        }
        state.SetIterationTime(first.front().nsecs / 1e9);
        faults += first.front().faults;
    }
    state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}
BENCHMARK(MainListFirstReload)->Apply(registerSizes)->UseManualTime();

void RawReadFirst(benchmark::State& state)
{
    const QString folder = cheque_register::folder(int(state.range(0)));
    for (auto _ : state) {
        const probe::Run run = probe::run(folder, "read", {{QStringLiteral("DORAVIST_PROBE_RAWREAD"), QStringLiteral("1")}});
        if (!run.ok) {
            state.SkipWithError("the probe did not read");
            break;
        }
        state.SetIterationTime(probe::numberAfter(run.output, "read") / 1e9);
    }
}
BENCHMARK(RawReadFirst)->Apply(registerSizes)->UseManualTime();

void ThreeUpPresses(benchmark::State& state)
{
    cek_ana& window = shownMainWindow(int(state.range(0)));
    const int apartMs = int(state.range(1));
    ListPainted painted(window.ListView1);
    DateBox* box = window.tarihboX1;
    box->setFocus();
    box->setCurrentSection(QDateTimeEdit::DaySection);
    QApplication::processEvents();
    // Up three times, then Down three times: the dates stay before every cheque,
    // so each final list holds all of them.
    Qt::Key key = Qt::Key_Up;
    const int queriesBefore = cheque_list::queriesRun();
    double afterLastPress = 0;
    for (auto _ : state) {
        QElapsedTimer clock, sinceLast;
        clock.start();
        for (int press = 0; press < 3; ++press) {
            if (press > 0)
                QTest::qWait(apartMs);
            QTest::keyClick(box, key);
        }
        // The list the last press gives: no reload has read it before this.
        painted.arm();
        sinceLast.start();
        painted.wait();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        afterLastPress += double(sinceLast.nsecsElapsed()) / 1e6;
        key = key == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up;
    }
    state.counters["reloads_per_3_presses"] =
        double(cheque_list::queriesRun() - queriesBefore) / double(state.iterations());
    state.counters["ms_after_last_press"] = afterLastPress / double(state.iterations());
    state.counters["ms_held_by_reloads"] = painted.heldMs() / double(state.iterations());
    finish(state, window);
}
BENCHMARK(ThreeUpPresses)->Apply([](benchmark::internal::Benchmark* benchmark) {
    for (int cheques : {10000, 100000, 1000000}) {
        if (cheques == 1000000 && !cheque_register::millionAsked())
            continue;
        for (int apartMs : {10, 40, 120})
            benchmark->Args({cheques, apartMs});
    }
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
});

void MainListMemory(benchmark::State& state)
{
    cek_ana& window = shownMainWindow(int(state.range(0)));
    const auto listDirection = [&](int direction) {
        window.Combo1->setCurrentIndex(direction);
        window.CEKLERI_YUKLE();
        QApplication::processEvents();
    };
    double first = 0;
    double afterChanges = 0;
    for (auto _ : state) {
        // The first list is the one the window's creation read.
        first = privateMegabytes();
        for (int change = 1; change <= 6; ++change)
            listDirection(change % 2);
        afterChanges = privateMegabytes();
    }
    state.counters["private_MB_first"] = first;
    state.counters["private_MB_after_6_changes"] = afterChanges;
    state.counters["growth"] = first > 0 ? afterChanges / first : 0;
    finish(state, window);
}
BENCHMARK(MainListMemory)->Apply(registerSizes)->Iterations(1);

// The same rows and columns as the main list over all dates, read by SQLite alone.
void RawRead(benchmark::State& state)
{
    const QString folder = cheque_register::folder(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite_open::open(folder + "/CEKLER.mdb", SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &db);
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
BENCHMARK(RawRead)->Apply(registerSizes)->UseRealTime();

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
BENCHMARK(ChequeQueryOneYear)->Apply(registerSizes)->UseRealTime();

void ListPartsFound(benchmark::State& state)
{
    Connection connection;
    connection.Open(QStringLiteral("DBQ=") + cheque_register::folder(int(state.range(0))) + QStringLiteral("/CEKLER.mdb"));
    database_file::holdRead(connection);
    size_t parts = 0;
    for (auto _ : state)
        parts = due_ranges::split(connection, QStringLiteral("0"), QStringLiteral("20000101"),
                                  QStringLiteral("99991231"), 4)
                    .size();
    state.counters["parts"] = double(parts);
    connection.RollbackTrans();
}
BENCHMARK(ListPartsFound)->Apply(registerSizes)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
