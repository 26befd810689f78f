// What a person waits for once, at the first start after an update: the upgrade
// of a CEKLER.mdb that the first schema wrote, with 100 000 and a million cheques.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "foundation/core/access/Connection.h"
#include "foundation/core/files/SchemaUpgrade.h"

namespace {

// A first-schema CEKLER.mdb holding `cheques` cheques, made once per size.
QString firstSchemaCheques(QTemporaryDir& dir, int cheques)
{
    const QString path = dir.filePath(QStringLiteral("ilk-%1.mdb").arg(cheques));
    if (QFile::exists(path))
        return path;
    QFile::copy(QStringLiteral(SOURCE_DIR "/tests/fixtures/first-schema/CEKLER.mdb"), path);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    Connection connection;
    connection.Open("DBQ=" + path);
    connection.Execute(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
        "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, cek_banka, cek_sube, "
        "cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) "
        "select i % 2, printf('%02d.%02d.%04d', 1 + i % 28, 1 + i % 12, 2000 + i % 30), printf('%d,%02d', i, i % 100), "
        "'N-' || i, 'PORTFÖYDE', 'AHMET YILMAZ ' || (i % 1000), 'AKBANK', 'KADIKÖY', 'TR' || i, 'açıklama ' || i, "
        "'CEM', '2' from n",
        {cheques});
    return path;
}

void UpgradeFirstSchemaCheques(benchmark::State& state)
{
    static QTemporaryDir dir;
    const QString original = firstSchemaCheques(dir, int(state.range(0)));
    const QString working = QDir(dir.path()).filePath(QStringLiteral("CEKLER.mdb"));
    int reports = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(working);
        QFile::copy(original, working);
        state.ResumeTiming();
        schema_upgrade::upgrade(working, [&](const schema_upgrade::Progress&) { ++reports; });
    }
    state.counters["reports"] = double(reports) / double(state.iterations());
}
BENCHMARK(UpgradeFirstSchemaCheques)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
