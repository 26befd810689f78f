// A second copy of the program as far as bank logos go: saves one bank's logo
// round after round and reads each one back. The tests start this twice at once.
//
//   logo_saver <program folder> <banka_id> <rounds> <colour>
//
// Prints "ready" before the first save, and "waiting" once a save first has to
// wait for another copy's lock. Exits 0 when every logo read back was
// the one just saved, 1 on a failure (its text on stderr), 2 on a wrong logo.
#include <QCoreApplication>
#include <cstdio>

#include "foundation/core/access/DataError.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"
#include "tests/common/LockWaitWatch.h"
#include "tests/foundation/core/helpers/LogoPicture.h"

namespace {

constexpr int kUsage = 64;

void say(FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().append('\n').constData(), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        say(stderr, QStringLiteral("usage: logo_saver <program folder> <banka_id> <rounds> <colour>"));
        return kUsage;
    }
    program_folder::setPath(args[1]);
    const QString file = program_folder::file(QStringLiteral("\\tanimlar.mdb"));
    const QString bank = args[2];
    const int rounds = args[3].toInt();
    const QColor colour = QColor::fromString(args[4]);

    const LockWaitWatch watch([] { say(stdout, QStringLiteral("waiting")); });
    say(stdout, QStringLiteral("ready"));
    try {
        for (int round = 0; round < rounds; ++round) {
            const QImage logo = logo_picture::make(round, colour);
            database::VT_RESIM_KAYDET(file, QStringLiteral("BANKALAR"), QStringLiteral("banka_id"), bank,
                                      QStringLiteral("banka_logo"), logo);
            const QImage back = database::VT_RESIM_YUKLE(file, QStringLiteral("BANKALAR"),
                                                         QStringLiteral("banka_id"), bank, QStringLiteral("banka_logo"));
            if (!logo_picture::sameLogo(back, logo)) {
                say(stderr, QStringLiteral("bank %1, round %2: another logo came back").arg(bank).arg(round));
                return 2;
            }
        }
    } catch (const DataError& error) {
        say(stderr, error.text());
        return 1;
    }
    return 0;
}
