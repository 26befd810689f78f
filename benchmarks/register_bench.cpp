// What users wait for in the cheque register: the main list rebuilt over a
// cheque file of 100 000 cheques (a year of them, and all of them), and the
// start-up up to the login window, main window and three-day check included.
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Guvenlik_Frm.h"
#include "access/Connection.h"
#include "bankalar.h"
#include "bugunku_cekler.h"
#include "cache/module_ana.h"
#include "cek_ana.h"
#include "core/ChequeList.h"
#include "files/DeliveredDatabases.h"
#include "files/ProgramFolder.h"
#include "formats/Conversions.h"
#include "listview/ListView.h"
#include "textbox/Text.h"
#include "ui/DateBox.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kCheques = 100000;
constexpr int kYears = 10;

const char* const kStatuses[] = {"PORTFÖYDE", "TAHSİLE VERİLDİ", "ÖDENECEK", "CİRO EDİLDİ", "TAHSİL EDİLDİ", "KARŞILIKSIZ"};
const char* const kBanks[] = {"AKBANK", "QNB", "GARANTİ BBVA", "HALKBANK", "VAKIFBANK", "YAPI KREDİ", "ZİRAAT BANKASI"};
const char* const kHolders[] = {"ALİ VELİ", "AYŞE YILMAZ", "MEHMET ÖZTÜRK", "ÇAĞLA ŞAHİN", "İSMAİL ÜNAL"};

// The last day of the cheques: up to today, so that the start lists all of them.
QDate lastDay()
{
    return QDate::currentDate().addDays(-5);
}

// A program folder with the delivered files only, made once.
QString emptyFolder()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        return true;
    }();
    Q_UNUSED(ready);
    return dir.path();
}

// A program folder whose cheque file holds 100 000 received cheques spread
// evenly over ten years up to a few days ago (about 10 000 a year), made once.
QString fullFolder()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        Connection connection;
        connection.Open("DBQ=" + dir.filePath("CEKLER.mdb"));
        connection.BeginTrans();
        const QDate first = lastDay().addYears(-kYears);
        const qint64 days = first.daysTo(lastDay());
        for (int i = 0; i < kCheques; ++i) {
            const QDate due = first.addDays(days * i / kCheques);
            connection.Execute(
                "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, cek_banka, cek_sube, "
                "cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) values ('0', ?, ?, ?, ?, ?, ?, 'MERKEZ', ?, ?, "
                "'AHMET', '1')",
                {conversions::dateText(due), conversions::amountText(qint64(100000 + (i * 7919) % 50000000)),
                 QString::number(100000 + i), QString::fromUtf8(kStatuses[i % 6]), QString::fromUtf8(kHolders[i % 5]),
                 QString::fromUtf8(kBanks[i % 7]), QStringLiteral("TR%1").arg(i, 10, 10, QChar('0')),
                 QStringLiteral("FATURA %1 ÖDEMESİ").arg(i)});
        }
        connection.CommitTrans();
        return true;
    }();
    Q_UNUSED(ready);
    return dir.path();
}

void unloadWindows()
{
    unloadForm<bugunku_cekler>();
    unloadForm<bankalar>();
    unloadForm<cek_ana>();
    unloadForm<Guvenlik_Frm>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window over the full cheque file, activated, its dates set.
cek_ana& mainWindow(const QDate& from, const QDate& to)
{
    program_folder::setPath(fullFolder());
    message_box::setResponder([](const message_box::Shown&) { return int(message_box::No); });
    cek_ana& window = form<cek_ana>();
    window.YUKLEME_IZNI = false;
    window.tarihboX1->setDate(from);
    window.tarihboX2->setDate(to);
    window.YUKLEME_IZNI = true;
    return window;
}

void MainListOneYear(benchmark::State& state)
{
    cek_ana& window = mainWindow(lastDay().addYears(-1).addDays(1), lastDay());
    for (auto _ : state)
        window.CEKLERI_YUKLE();
    state.counters["rows"] = window.ListView1->rowCount();
    unloadWindows();
}
BENCHMARK(MainListOneYear)->Unit(benchmark::kMillisecond);

void MainListEverything(benchmark::State& state)
{
    cek_ana& window = mainWindow(QDate(2000, 1, 1), QDate::currentDate());
    for (auto _ : state)
        window.CEKLERI_YUKLE();
    state.counters["rows"] = window.ListView1->rowCount();
    unloadWindows();
}
BENCHMARK(MainListEverything)->Unit(benchmark::kMillisecond);

void MainListEverythingSearched(benchmark::State& state)
{
    cek_ana& window = mainWindow(QDate(2000, 1, 1), QDate::currentDate());
    window.Text1->setText(QStringLiteral("çağla"));
    for (auto _ : state)
        window.CEKLERI_YUKLE();
    state.counters["rows"] = window.ListView1->rowCount();
    unloadWindows();
}
BENCHMARK(MainListEverythingSearched)->Unit(benchmark::kMillisecond);

// The data core alone, without the list widget.
void ChequeQueryOneYear(benchmark::State& state)
{
    program_folder::setPath(fullFolder());
    module_ana::DURUMLARI_YUKLE();
    cheque_list::Filter filter;
    filter.from = lastDay().addYears(-1).addDays(1);
    filter.to = lastDay();
    size_t rows = 0;
    for (auto _ : state)
        rows = cheque_list::load(filter).rows.size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(ChequeQueryOneYear)->Unit(benchmark::kMillisecond);

// From nothing to the login window on screen: the login window loads, creates the
// main window (restore check, bank filter, caches, first list load, three-day check).
void StartUp(benchmark::State& state, bool full)
{
    const QString folder = full ? fullFolder() : emptyFolder();
    program_folder::setPath(folder);
    message_box::setResponder([](const message_box::Shown&) { return int(message_box::No); });
    int listed = 0;
    for (auto _ : state) {
        Guvenlik_Frm& login = form<Guvenlik_Frm>();
        login.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        listed = form<cek_ana>().ListView1->rowCount();
        unloadWindows();
        state.ResumeTiming();
    }
    state.counters["rows"] = listed;
}
BENCHMARK_CAPTURE(StartUp, delivered_files, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, with_100000_cheques, true)->Unit(benchmark::kMillisecond);

}  // namespace
