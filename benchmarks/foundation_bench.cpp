// What users wait for in the data core: a branch completion per keystroke with
// 50 000 cached branches, loading that cache, and one insert through the data layer.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchmarks/BenchRows.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"

namespace {

constexpr int kBranches = 50000;

// A program folder whose SUBELER holds 50 000 names, made once for all benchmarks.
QString folderWithBranches()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        program_folder::setPath(dir.path());
        Connection connection;
        connection.Open("DBQ=" + dir.filePath("tanimlar.mdb"));
        insertBranches(connection, kBranches);
        return true;
    }();
    Q_UNUSED(ready);
    return dir.path();
}

void BranchCacheLoad(benchmark::State& state)
{
    folderWithBranches();
    for (auto _ : state)
        module_ana::SUBELERI_YUKLE();
    state.counters["branches"] = module_ana::SUBE_SAYISI;
}
BENCHMARK(BranchCacheLoad)->Unit(benchmark::kMillisecond);

void BranchCompletionPerKeystroke(benchmark::State& state)
{
    folderWithBranches();
    module_ana::SUBELERI_YUKLE();
    const QStringList typing = {"ş", "şu", "şub", "şube", "şube ", "şube k", "şube k 1", "xyz"};
    qsizetype i = 0;
    for (auto _ : state) {
        QString typed = typing[i++ % typing.size()];
        benchmark::DoNotOptimize(module_ana::SUBE_TAMAMLA(typed));
    }
}
BENCHMARK(BranchCompletionPerKeystroke)->Unit(benchmark::kMicrosecond);

void InsertOneRow(benchmark::State& state)
{
    const QString path = folderWithBranches() + "\\cekler.mdb";
    for (auto _ : state) {
        database::ALAN_ADLARI[0] = "cek_no";
        database::ALAN_DEGERLERI[0] = "123456";
        database::ALAN_ADLARI[1] = "cek_tutar";
        database::ALAN_DEGERLERI[1] = "4.250,75";
        database::ALAN_SAYISI = 2;
        database::VT_KAYIT_EKLE(path, "CEKLERIM", "", "", "");
    }
}
BENCHMARK(InsertOneRow)->Unit(benchmark::kMillisecond);

}  // namespace
