// The printed statement as a person waits for it: from the click on
// "YAZICI ÇIKTISI" to the runner's first page painted in its own process
// (ClickToFirstPage), and to the PDF finished by the runner's own process
// (ClickToPdf), for 10 000 and 100 000 ticked cheques. 500 000 run only on request:
//   STATEMENT_BENCH_LONG=1 statement_bench
// The runner runs as the program starts it, a process of its own (shown, not
// minimized, so that its page is painted), on the display QT_QPA_PLATFORM names.
// The parts are measured apart too: the button alone, the runner's own process
// start on a one-row statement (RunnerProcessStart), its first page and its
// layout of every page inside this process.
// A statement file is made fresh before each timed click, except in the
// ...AfterAnother cases: there a statement of the same length was printed just
// before, as when a person prints twice, and the new one replaces its table.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/listview/ListView.h"
#include "register/statement/Fr_raport_module.h"
#include "register/statement/Statement.h"
#include "report/PageRenderer.h"
#include "report/Runner.h"
#include "report/runner/PreviewWindow.h"

namespace {

// A main window's list of `rows` ticked cheques, with the spread of a real
// register: hundreds of holders, a dozen banks, many branches, some long descriptions.
struct Setting {
    QTemporaryDir dir;
    ListView list;
    int rows;
    int launches = 0;

    explicit Setting(int rowCount) : rows(rowCount)
    {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        QFile::copy(SOURCE_DIR "/data/report/cekdokum.fr3", dir.filePath("cekdokum.fr3"));
        static const char* banks[] = {"TÜRKİYE İŞ BANKASI", "ZİRAAT BANKASI", "GARANTİ BBVA", "AKBANK",
                                      "YAPI KREDİ", "HALKBANK", "VAKIFBANK", "QNB", "DENİZBANK",
                                      "TEB", "ŞEKERBANK", "ALBARAKA TÜRK"};
        list.setCheckboxes(true);
        list.reserveRows(rows);
        for (int i = 1; i <= rows; ++i) {
            list.addRow({QString("%1.%2.%3").arg(i % 28 + 1, 2, 10, QChar('0')).arg(i % 12 + 1, 2, 10, QChar('0')).arg(2016 + i % 10),
                         QString("%1.%2,50").arg(i % 900 + 1).arg(i % 1000, 3, 10, QChar('0')), banks[i % 12],
                         QString("ŞUBE %1").arg(i % 2500), QString("HSP %1").arg(i), QString("ÇEK %1").arg(i), "PORTFÖYDE",
                         QString("MÜŞTERİ FİRMA %1 LTD. ŞTİ.").arg(i % 300), "ALİ",
                         i % 5 ? QString() : QString("VADESİ GELİNCE TAHSİLE VERİLECEK, ÖN YÜZÜ KONTROL EDİLDİ")},
                        QString::number(i));
            list.setChecked(i, true);
        }
    }

    // Points the program at this setting's folder.
    void use()
    {
        program_folder::setPath(dir.path());
        Fr_raport_module::setSavedReportPath(dir.filePath("temp_report.fr3"));
        Fr_raport_module::setLauncher([this](const QString&, const QStringList&) { return ++launches > 0; });
    }

    statement::MainWindowState windowState() const
    {
        statement::MainWindowState state;
        state.direction = "ALDIĞIMIZ ÇEKLER";
        state.bank = "TÜMÜNÜ GÖSTER";
        state.firstDate = QDate(2000, 1, 1);
        state.lastDate = QDate(2025, 12, 31);
        state.listedCount = QString::number(rows);
        state.listedTotal = "4.567.890,00 TL";
        state.tickedCount = QString::number(rows);
        state.tickedTotal = "4.567.890,00";
        return state;
    }

    // The statement file as delivered, as before the first statement ever printed.
    void freshStatementFile()
    {
        QFile::remove(dir.filePath("FRData.mdb"));
        QFile::copy(DELIVERED_DIR "/FRData.mdb", dir.filePath("FRData.mdb"));
    }

    // The button's work: the ticked rows read from the list, the table, the report, the runner started.
    void click()
    {
        statement::MainWindowState state = windowState();
        statement::addTickedRows(state, list);
        statement::printStatement(state);
    }
};

Setting& setting(int rows)
{
    static std::map<int, std::unique_ptr<Setting>> settings;
    auto& kept = settings[rows];
    if (!kept)
        kept = std::make_unique<Setting>(rows);
    kept->use();
    return *kept;
}

// The runner's side of the first page inside this process: the saved report
// opened, the preview window made and drawn with its first page, before any
// further page is laid out.
int firstPageInPreview()
{
    PreviewWindow window(report_runner::open(Fr_raport_module::savedReportPath()), "temp_report");
    window.show();
    benchmark::DoNotOptimize(window.grab());
    return window.pageCount();
}

// Before a timed click: a fresh statement file, or another statement of the same length.
void prepareUntimed(benchmark::State& state, Setting& s, bool afterAnother)
{
    state.PauseTiming();
    s.freshStatementFile();
    if (afterAnother)
        s.click();
    state.ResumeTiming();
}

// The click, the runner started on the saved report in a process of its own, and
// its first page painted there; the time from the click to that paint.
void clickToFirstPage(benchmark::State& state, bool afterAnother)
{
    Setting& s = setting(int(state.range(0)));
    for (auto _ : state) {
        s.use();
        prepareUntimed(state, s, afterAnother);
        QProcess runner;
        runner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Fr_raport_module::setLauncher([&runner](const QString&, const QStringList& arguments) {
            runner.start(QStringLiteral(RUNNER_PROBE), arguments);
            return true;
        });
        QElapsedTimer clock;
        clock.start();
        s.click();
        QByteArray output;
        while (!output.contains("page\n") && runner.waitForReadyRead(120000))
            output += runner.readAllStandardOutput();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        runner.waitForFinished(120000);
        if (!output.contains("page\n")) {
            state.SkipWithError("the runner painted no page");
            break;
        }
    }
    s.use();
    state.counters["rows"] = s.rows;
}

void ClickToFirstPage(benchmark::State& state)
{
    clickToFirstPage(state, false);
}

void ClickToFirstPageAfterAnother(benchmark::State& state)
{
    clickToFirstPage(state, true);
}

// The click, and the runner in a process of its own writing every page to a PDF.
void ClickToPdf(benchmark::State& state)
{
    Setting& s = setting(int(state.range(0)));
    const QString pdf = s.dir.filePath("cek_dokumu.pdf");
    const QString runnerProgram = QStringLiteral(DELIVERED_DIR "/../program/raporla");
    int exitCode = 0;
    for (auto _ : state) {
        s.use();
        prepareUntimed(state, s, false);
        Fr_raport_module::setLauncher([&](const QString&, const QStringList& arguments) {
            QProcess runner;
                runner.start(runnerProgram, QStringList{"--pdf", pdf} + arguments);
            runner.waitForFinished(-1);
            exitCode = runner.exitStatus() == QProcess::NormalExit ? runner.exitCode() : -1;
            return true;
        });
        QElapsedTimer clock;
        clock.start();
        s.click();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (exitCode != 0) {
            state.SkipWithError("the runner wrote no PDF");
            break;
        }
    }
    s.use();
    state.counters["rows"] = s.rows;
    state.counters["pdf_MB"] = double(QFile(pdf).size()) / (1024 * 1024);
}

// The parts apart: the button alone, and the runner's layout of every page.
void buttonToRunnerStart(benchmark::State& state, bool afterAnother)
{
    Setting& s = setting(int(state.range(0)));
    for (auto _ : state) {
        prepareUntimed(state, s, afterAnother);
        s.click();
    }
    state.counters["rows"] = s.rows;
}

void ButtonToRunnerStart(benchmark::State& state)
{
    buttonToRunnerStart(state, false);
}

void ButtonToRunnerStartAfterAnother(benchmark::State& state)
{
    buttonToRunnerStart(state, true);
}

void RunnerToFirstPage(benchmark::State& state)
{
    Setting& s = setting(int(state.range(0)));
    s.click();
    int pagesKnown = 0;
    for (auto _ : state)
        pagesKnown = firstPageInPreview();
    state.counters["pages_known_at_first_page"] = pagesKnown;
}

void RunnerLaysOutEveryPage(benchmark::State& state)
{
    Setting& s = setting(int(state.range(0)));
    s.click();
    int pages = 0;
    for (auto _ : state) {
        auto laidOut = report_runner::open(Fr_raport_module::savedReportPath());
        laidOut->layOutAll();
        pages = laidOut->pageCount();
    }
    state.counters["pages"] = pages;
}

// What starting the runner process itself costs: a one-row statement to PDF.
void RunnerProcessStart(benchmark::State& state)
{
    Setting& s = setting(1);
    s.click();
    const QString runner = QStringLiteral(DELIVERED_DIR "/../program/raporla");
    for (auto _ : state) {
        QProcess process;
        process.start(runner, {"--pdf", s.dir.filePath("bir.pdf"), Fr_raport_module::savedReportPath()});
        process.waitForFinished(60000);
        if (process.exitCode() != 0)
            state.SkipWithError("the runner failed");
    }
}

const bool registered = [] {
    const bool longToo = qEnvironmentVariableIntValue("STATEMENT_BENCH_LONG") != 0;
    for (int rows : {10000, 100000, 500000}) {
        if (rows == 500000 && !longToo)
            continue;
        const int iterations = rows <= 10000 ? 5 : 1;
        benchmark::RegisterBenchmark("ClickToFirstPage", ClickToFirstPage)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(iterations)->UseManualTime();
        benchmark::RegisterBenchmark("ClickToFirstPageAfterAnother", ClickToFirstPageAfterAnother)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(iterations)->UseManualTime();
        benchmark::RegisterBenchmark("ClickToPdf", ClickToPdf)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(rows <= 10000 ? 3 : 1)->UseManualTime();
        benchmark::RegisterBenchmark("ButtonToRunnerStart", ButtonToRunnerStart)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(iterations);
        benchmark::RegisterBenchmark("ButtonToRunnerStartAfterAnother", ButtonToRunnerStartAfterAnother)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(iterations);
        benchmark::RegisterBenchmark("RunnerToFirstPage", RunnerToFirstPage)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(iterations);
        benchmark::RegisterBenchmark("RunnerLaysOutEveryPage", RunnerLaysOutEveryPage)
            ->Arg(rows)->Unit(benchmark::kMillisecond)->Iterations(rows <= 10000 ? 3 : 1);
    }
    benchmark::RegisterBenchmark("RunnerProcessStart", RunnerProcessStart)->Unit(benchmark::kMillisecond)->Iterations(5);
    return true;
}();

}  // namespace
