// A copy of the program whose files may not grow past a size (as a disk quota
// or a file-size limit allows), so that writing a cheque fails in the system.
//
//   limited_writer <program folder> <largest file size in bytes>
//
// Writes one cheque with a long description through the data layer and prints
// the text of the error it raises; exits 1 when it raises none.
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

#include "foundation/core/access/DataError.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 64;
    program_folder::setPath(args[1]);
    // A write past the limit fails instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t largest = args[2].toULongLong();
    const rlimit limit{largest, largest};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 65;
    try {
        database::ALAN_ADLARI[0] = QStringLiteral("cek_aciklama");
        database::ALAN_DEGERLERI[0] = QString(200000, u'ç');
        database::ALAN_SAYISI = 1;
        database::VT_KAYIT_EKLE(program_folder::file(QStringLiteral("\\cekler.mdb")), QStringLiteral("CEKLERIM"),
                                QString(), QString(), QString());
    } catch (const DataError& error) {
        std::fputs(error.text().toUtf8().constData(), stdout);
        return 0;
    }
    return 1;
}
