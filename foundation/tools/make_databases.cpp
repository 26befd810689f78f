// Build step: writes the delivered database files and puts them into the
// program folder without touching a working database that is already there.
//   make-databases DATA_FOLDER DELIVERED_FOLDER PROGRAM_FOLDER
#include <QGuiApplication>
#include <cstdio>

#include "foundation/core/access/DataError.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/ui/BankLogo.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-databases DATA_FOLDER DELIVERED_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the logos are drawn, not shown
    QGuiApplication app(argc, argv);
    try {
        delivered_databases::write(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), bank_logo::draw);
        delivered_databases::install(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    } catch (const DataError& error) {
        std::fprintf(stderr, "make-databases: %s\n", error.text().toUtf8().constData());
        return 1;
    }
    return 0;
}
