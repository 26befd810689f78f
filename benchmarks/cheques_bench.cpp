// What users wait for around a single cheque: the cheque window opening (new, and
// on a stored cheque) with 50 000 branch names and 100 000 cheques on file, the
// save of a changed cheque (row rewritten, branch learnt, branch cache reloaded),
// and the picker's firm list refilled at each letter typed with 5 000 firms.
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchmarks/BenchRows.h"
#include "definitions/ui/ModalShow.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "register/cheques/cek_aliyorum.h"
#include "register/cheques/cek_listesine_sec.h"

namespace {

constexpr int kBranches = 50000;
constexpr int kCheques = 100000;
constexpr int kFirms = 5000;
const QString kEditedId = QStringLiteral("50000");

// One program folder with the delivered files, many branches, cheques and firms, made once.
void prepareFolder()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        program_folder::setPath(dir.path());
        Connection definitions;
        definitions.Open("DBQ=" + dir.filePath("tanimlar.mdb"));
        insertBranches(definitions, kBranches);
        definitions.Execute("insert into USERS (user_ad, user_pass) values ('AHMET', '')");
        Connection cheques;
        cheques.Open("DBQ=" + dir.filePath("CEKLER.mdb"));
        fillRows(cheques, kCheques,
             "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, cek_banka, cek_sube, "
             "cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) values ('0', ?, ?, ?, 'PORTFÖYDE', 'ALİ VELİ', "
             "'AKBANK', 'ŞUBE K', ?, '', 'AHMET', '1')",
             [](int i) {
                 return QVariantList{conversions::dateText(QDate(2020, 1, 1).addDays(i % 2000)),
                                     conversions::amountText(qint64(100000 + i)), QString::number(i),
                                     QStringLiteral("TR%1").arg(i)};
             });
        Connection firms;
        firms.Open("DBQ=" + dir.filePath("firmalar.mdb"));
        fillRows(firms, kFirms, "insert into FIRMALAR (firma_ad, firma_tel, firma_fax, firma_adres) values (?, '', '', '')",
             [](int i) { return QVariantList{QStringLiteral("FİRMA %1 TİCARET").arg(i)}; });
        module_ana::SUBELERI_YUKLE();
        module_ana::KULLANICILARI_YUKLE();
        module_ana::DURUMLARI_YUKLE();
        return true;
    }();
    Q_UNUSED(ready);
}

// Runs the cheque window once; `step` works it while it is open.
void withChequeWindow(bool edit, const std::function<void(QDialog&)>& step)
{
    modal_show::setDriver([&](QDialog& window) {
        if (window.objectName() == QLatin1String("cek_aliyorum"))
            step(window);
    });
    form<cek_aliyorum>().CEK_AL_FORM(edit, edit ? kEditedId : QString(), 0);
    modal_show::setDriver({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenNewChequeWindow(benchmark::State& state)
{
    prepareFolder();
    for (auto _ : state)
        withChequeWindow(false, [](QDialog&) {});
}
BENCHMARK(OpenNewChequeWindow)->Unit(benchmark::kMillisecond);

void OpenStoredChequeWindow(benchmark::State& state)
{
    prepareFolder();
    for (auto _ : state)
        withChequeWindow(true, [](QDialog&) {});
}
BENCHMARK(OpenStoredChequeWindow)->Unit(benchmark::kMillisecond);

void SaveChangedCheque(benchmark::State& state)
{
    prepareFolder();
    int round = 0;
    for (auto _ : state) {
        withChequeWindow(true, [&](QDialog& window) {
            auto& cheque = static_cast<cek_aliyorum&>(window);
            state.PauseTiming();
            cheque.Text1->setText(QString::number(1000 + round++));
            state.ResumeTiming();
            cheque.Button2->click();
        });
    }
}
BENCHMARK(SaveChangedCheque)->Unit(benchmark::kMillisecond);

void PickerFirmSearch(benchmark::State& state)
{
    prepareFolder();
    cek_listesine_sec& picker = form<cek_listesine_sec>();
    int round = 0;
    for (auto _ : state)
        picker.Text1->setText((round++ % 2) ? QStringLiteral("1") : QStringLiteral("ti"));
    unloadForm<cek_listesine_sec>();
}
BENCHMARK(PickerFirmSearch)->Unit(benchmark::kMillisecond);

}  // namespace
