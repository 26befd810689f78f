// What users wait for around the user windows: a confirmation from the call to
// the answer (the user cache reloaded with 1 000 users, the password checked),
// the cheque count asked before a user is deleted, and saving a renamed user
// whose 25 000 cheques take the new name, among 100 000 cheques.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "definitions/core/Users.h"
#include "definitions/guvenlikgecidi.h"
#include "definitions/ui/ModalShow.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/security/ProcessIsle.h"

namespace {

constexpr int kUsers = 1000;
constexpr int kCheques = 100000;
constexpr int kChequesPerBusyUser = 25000;

// A program folder with 1 000 users (the first one busy) and 100 000 cheques, made once.
QString prepareFolder()
{
    static QTemporaryDir dir;
    static QString busyUser;
    static const bool ready = [] {
        delivered_databases::install(DELIVERED_DIR, dir.path());
        program_folder::setPath(dir.path());
        const QString hash = ProcessIsle::SIFREYI_KODLA("1234", settings::kPasswordKeyWord, 1);
        Connection users;
        users.Open("DBQ=" + dir.filePath("tanimlar.mdb"));
        users.BeginTrans();
        for (int i = 0; i < kUsers; ++i)
            users.Execute("insert into USERS (user_ad, user_pass) values (?, ?)",
                          {QStringLiteral("YETKİLİ %1").arg(i, 4, 10, QChar(u'0')), hash});
        users.CommitTrans();
        busyUser = QStringLiteral("1");
        Connection cheques;
        cheques.Open("DBQ=" + dir.filePath("CEKLER.mdb"));
        cheques.BeginTrans();
        for (int i = 0; i < kCheques; ++i) {
            const int user = i < kChequesPerBusyUser ? 1 : 2 + i % (kUsers - 1);
            cheques.Execute("insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_durum, cek_user_ad, cek_user_id) "
                            "values ('0', '01.01.2030', '1.000,00', 'PORTFÖYDE', ?, ?)",
                            {QStringLiteral("YETKİLİ"), QString::number(user)});
        }
        cheques.CommitTrans();
        return true;
    }();
    Q_UNUSED(ready);
    return busyUser;
}

void ConfirmationRightPassword(benchmark::State& state)
{
    const QString id = prepareFolder();
    modal_show::setDriver([](QDialog& gate) {
        gate.findChild<QLineEdit*>("Text1")->setText("1234");
        gate.findChild<QPushButton*>("Button3")->click();
    });
    for (auto _ : state)
        guvenlikgecidi::GUVENLIK_GECITI(id);
    modal_show::setDriver({});
    state.counters["result"] = module_ana::GECIT_SONUCU;
}
BENCHMARK(ConfirmationRightPassword)->Unit(benchmark::kMillisecond);

void ChequeCountBeforeDelete(benchmark::State& state)
{
    prepareFolder();
    bool any = false;
    for (auto _ : state)
        any = users::hasCheques(QString::number(kUsers));  // a user with about a hundred cheques
    state.counters["has"] = any;
}
BENCHMARK(ChequeCountBeforeDelete)->Unit(benchmark::kMillisecond);

void RenameUserWithChequesOf(benchmark::State& state)
{
    const QString id = prepareFolder();
    // The user as the editor opens it; each save leaves it as it wrote it.
    module_ana::KULLANICILARI_YUKLE();
    database::Snapshot asRead = users::confirmedAsRead(id, users::findCached(id)->name);
    int round = 0;
    for (auto _ : state)
        users::update(id, QStringLiteral("YENİ AD %1").arg(++round), QStringLiteral("abcd"), asRead);
    state.counters["cheques"] = kChequesPerBusyUser;
}
BENCHMARK(RenameUserWithChequesOf)->Unit(benchmark::kMillisecond);

}  // namespace
