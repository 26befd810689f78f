// What users wait for in the data core: a branch completion per keystroke with
// 50 000 cached branches, loading that cache, one insert through the data layer,
// and the amounts of a million cheques read as a list reads them.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

#include "benchmarks/BenchRows.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/Conversions.h"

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

// A million stored amounts (as SQLite gives them, UTF-8 bytes) each read once
// for the list's cell and total: all in the shown form as the cheque window
// stores them (range 0), or all in another form that the list writes out anew (1).
void ListedAmounts(benchmark::State& state)
{
    constexpr int kAmounts = 1000000;
    const bool shownForm = state.range(0) == 0;
    std::vector<QByteArray> stored;
    stored.reserve(kAmounts);
    for (qint64 i = 0; i < kAmounts; ++i) {
        const qint64 cents = i * 7919 % 1000000000;
        stored.push_back(shownForm ? conversions::amountText(cents).toUtf8()
                                   : QByteArray::number(cents / 100) + ',' + QByteArray::number(cents % 100));
    }
    QByteArray spare;
    for (auto _ : state) {
        qint64 total = 0;
        for (const QByteArray& text : stored) {
            const conversions::ListedAmount listed = conversions::listedAmount(text, spare);
            total += listed.cents.value_or(0);
            benchmark::DoNotOptimize(listed.cell.data());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kAmounts);
}
BENCHMARK(ListedAmounts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
