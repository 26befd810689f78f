// Another copy of Doravist on the same program folder, as far as one cheque
// goes: it gives the cheque a new status and a note, through the data layer as
// the program writes a cheque's fields. The tests of two copies at once run it
// while a window of their own has the cheque open.
//
//   cheque_marker <program folder> <cek_id> <status> <note>
//
// Exits 0 once the cheque holds them, 1 on a failure (its text on stderr).
#include <QCoreApplication>
#include <cstdio>

#include "foundation/core/access/DataError.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"

namespace {
constexpr int kUsage = 64;
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: cheque_marker <program folder> <cek_id> <status> <note>\n", stderr);
        return kUsage;
    }
    program_folder::setPath(args[1]);
    database::ALAN_ADLARI[0] = QStringLiteral("cek_durum");
    database::ALAN_DEGERLERI[0] = args[3];
    database::ALAN_ADLARI[1] = QStringLiteral("cek_aciklama");
    database::ALAN_DEGERLERI[1] = args[4];
    database::ALAN_SAYISI = 2;
    try {
        database::VT_KAYIT_GUNCELLE(program_folder::file(QStringLiteral("\\cekler.mdb")), QStringLiteral("CEKLERIM"),
                                    QStringLiteral("cek_id"), args[2]);
    } catch (const DataError& error) {
        std::fputs(error.text().toUtf8().append('\n').constData(), stderr);
        return 1;
    }
    return 0;
}
