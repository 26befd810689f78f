// Another copy of Doravist on the same program folder, as far as a person and
// their cheques go, through the program's own data core: it records a new
// cheque under a person as the cheque window's KAYDET stores it, or deletes a
// person as the user list's YETKİLİYİ SİL does. The tests of two copies at once
// run it while a window of their own is part-way through with the same person.
//
//   person_copy <program folder> record-cheque <user_id> <user_ad>
//   person_copy <program folder> delete-person <user_id>
//
// Exits 0 once done, 1 when the program refused or failed (its text on stderr).
#include <QCoreApplication>
#include <cstdio>

#include "definitions/core/Users.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/files/ProgramFolder.h"
#include "register/core/ChequeRecord.h"

namespace {

constexpr int kUsage = 64;

int usage()
{
    std::fputs("usage: person_copy <program folder> record-cheque <user_id> <user_ad>\n"
               "       person_copy <program folder> delete-person <user_id>\n",
               stderr);
    return kUsage;
}

void recordCheque(const QString& userId, const QString& userName)
{
    cheque_record::Cheque cheque;
    cheque.yon = QStringLiteral("0");
    cheque.vade = QStringLiteral("01.02.2030");
    cheque.tutar = QStringLiteral("750,00");
    cheque.no = QStringLiteral("İKİNCİ KOPYA");
    cheque.durum = QStringLiteral("PORTFÖYDE");
    cheque.sahibi = QStringLiteral("GÜNEY AŞ");
    cheque.banka = QStringLiteral("AKBANK");
    cheque.hesapno = QStringLiteral("TR 7");
    cheque.userAd = userName;
    cheque.userId = userId;
    cheque_record::insert(cheque);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString verb = args.value(2);
    const bool recording = verb == QLatin1String("record-cheque") && args.size() == 5;
    const bool deleting = verb == QLatin1String("delete-person") && args.size() == 4;
    if (!recording && !deleting)
        return usage();
    program_folder::setPath(args[1]);
    try {
        if (recording)
            recordCheque(args[3], args[4]);
        else
            users::remove(args[3]);
    } catch (const DataError& error) {
        std::fputs(error.text().toUtf8().append('\n').constData(), stderr);
        return 1;
    }
    return 0;
}
