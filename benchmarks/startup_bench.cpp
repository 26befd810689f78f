// Doravist's start as a person waits for it: a whole process, from its start to
// the login window painted (the main window and its first list load come
// before, hidden; the cheques due within three days are counted, and asked
// about, only after the right password), over the delivered
// files and the registers of ChequeRegister.h. The process is the start-up probe
// (Doravist's own main with a watcher), offscreen unless QT_QPA_PLATFORM says
// otherwise. After logging in the probe reports its resident memory with the
// main list shown.
#include <benchmark/benchmark.h>

#include "benchmarks/ChequeRegister.h"
#include "benchmarks/Probe.h"
#include "foundation/core/files/DeliveredDatabases.h"

namespace {

QString deliveredFolder()
{
    const QString path = QStringLiteral(BENCH_REGISTERS_DIR "/delivered");
    if (!QFile::exists(path + "/CEKLER.mdb")) {
        QDir().mkpath(path);
        delivered_databases::install(DELIVERED_DIR, path);
    }
    return path;
}

void StartUp(benchmark::State& state)
{
    const int cheques = int(state.range(0));
    const QString folder = cheques == 0 ? deliveredFolder() : cheque_register::folder(cheques);
    double residentKb = 0, peakKb = 0;
    for (auto _ : state) {
        const probe::Run run = probe::run(folder, "login");
        state.SetIterationTime(double(run.nsecsToLine) / 1e9);
        if (!run.ok) {
            state.SkipWithError("the login window never showed");
            break;
        }
        residentKb = probe::numberAfter(run.output, "resident");
        peakKb = probe::numberAfter(run.output, "peak");
    }
    state.counters["resident_MB"] = residentKb / 1024.0;
    state.counters["peak_MB"] = peakKb / 1024.0;
}
BENCHMARK(StartUp)->Arg(0)->Arg(10000)->Arg(100000)->Apply([](benchmark::internal::Benchmark* benchmark) {
    if (cheque_register::millionAsked())
        benchmark->Arg(1000000);
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
});

}  // namespace
