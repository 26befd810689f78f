// The printed statement of 10 000 ticked cheques: from the button to the start
// of the runner (the runner itself stood in for), and the runner's own work of
// reading and laying out those rows before it shows the first page.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Runner.h"
#include "files/DeliveredDatabases.h"
#include "files/ProgramFolder.h"
#include "listview/ListView.h"
#include "statement/Fr_raport_module.h"
#include "statement/Statement.h"

namespace {

constexpr int kTicked = 10000;

struct Setting {
    QTemporaryDir dir;
    ListView list;
    int launches = 0;

    Setting()
    {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        program_folder::setPath(dir.path());
        QFile::copy(SOURCE_DIR "/data/report/cekdokum.fr3", dir.filePath("cekdokum.fr3"));
        Fr_raport_module::setSavedReportPath(dir.filePath("temp_report.fr3"));
        Fr_raport_module::setLauncher([this](const QString&, const QStringList&) { return ++launches > 0; });
        list.setCheckboxes(true);
        list.reserveRows(kTicked);
        for (int i = 1; i <= kTicked; ++i) {
            list.addRow({QString("%1.%2.2025").arg(i % 28 + 1, 2, 10, QChar('0')).arg(i % 12 + 1, 2, 10, QChar('0')),
                         QString("%1.%2,50").arg(i % 900 + 1).arg(i % 1000, 3, 10, QChar('0')), "TÜRKİYE İŞ BANKASI",
                         "KADIKÖY", QString("HSP %1").arg(i), QString("ÇEK %1").arg(i), "PORTFÖYDE",
                         QString("MÜŞTERİ FİRMA %1 LTD. ŞTİ.").arg(i % 300), "ALİ",
                         i % 5 ? QString() : QString("VADESİ GELİNCE TAHSİLE VERİLECEK, ÖN YÜZÜ KONTROL EDİLDİ")},
                        QString::number(i));
            list.setChecked(i, true);
        }
    }
};

Setting& setting()
{
    static Setting s;
    return s;
}

statement::MainWindowState windowState()
{
    statement::MainWindowState state;
    state.direction = "ALDIĞIMIZ ÇEKLER";
    state.bank = "TÜMÜNÜ GÖSTER";
    state.firstDate = QDate(2000, 1, 1);
    state.lastDate = QDate(2025, 12, 31);
    state.listedCount = QString::number(kTicked);
    state.listedTotal = "4.567.890,00 TL";
    state.tickedCount = QString::number(kTicked);
    state.tickedTotal = "4.567.890,00";
    return state;
}

void StatementFromClickToRunnerStart(benchmark::State& state)
{
    Setting& s = setting();
    for (auto _ : state) {
        statement::MainWindowState window = windowState();
        statement::addTickedRows(window, s.list);
        statement::printStatement(window);
    }
    state.counters["rows"] = kTicked;
    state.counters["runner_starts"] = s.launches;
}
BENCHMARK(StatementFromClickToRunnerStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void RunnerLaysOutTheStatement(benchmark::State& state)
{
    Setting& s = setting();
    statement::MainWindowState window = windowState();
    statement::addTickedRows(window, s.list);
    statement::printStatement(window);
    int pages = 0;
    for (auto _ : state)
        pages = int(report_runner::prepare(Fr_raport_module::savedReportPath()).pages.size());
    state.counters["pages"] = pages;
}
BENCHMARK(RunnerLaysOutTheStatement)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
