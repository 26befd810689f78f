// What users wait for in the definition windows: the branch box of the cheque
// window filled with 50 000 branch names each time that window opens, and the
// bank list refilled after every add or delete.
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchmarks/BenchRows.h"
#include "definitions/bankalar.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/ui/Forms.h"

namespace {

constexpr int kBranches = 50000;
constexpr int kBanks = 1000;

// A program folder with 50 000 branches and 1 000 more banks, made once.
void prepareFolder()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        program_folder::setPath(dir.path());
        Connection connection;
        connection.Open("DBQ=" + dir.filePath("tanimlar.mdb"));
        insertBranches(connection, kBranches);
        fillRows(connection, kBanks, "insert into BANKALAR (banka_ad, banka_durum) values (?, '0')",
                 [](int i) { return QVariantList{QStringLiteral("BANKA %1").arg(i)}; });
        return true;
    }();
    Q_UNUSED(ready);
}

void BranchComboLoad(benchmark::State& state)
{
    prepareFolder();
    QComboBox combo;
    for (auto _ : state)
        form<bankalar>().SUBELERI_COMBOYA_YUKLE(&combo, false);
    state.counters["entries"] = combo.count();
}
BENCHMARK(BranchComboLoad)->Unit(benchmark::kMillisecond);

void BankListLoad(benchmark::State& state)
{
    prepareFolder();
    for (auto _ : state)
        form<bankalar>().BANKALARI_YUKLE(false);
}
BENCHMARK(BankListLoad)->Unit(benchmark::kMillisecond);

}  // namespace
