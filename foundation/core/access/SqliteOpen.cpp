#include "foundation/core/access/SqliteOpen.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

static_assert(SQLITE_VERSION_NUMBER >= 3031000, "the schema's trust setting needs SQLite 3.31 or later");

namespace sqlite_open {

namespace {

struct Setting {
    int option;
    int value;
};

constexpr Setting kDefences[] = {
    {SQLITE_DBCONFIG_DEFENSIVE, 1},
    {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
    {SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
};

// Each setting is read back: a library that does not know one must not leave
// the connection without it.
int applyDefences(sqlite3* db)
{
    for (const Setting& setting : kDefences) {
        int now = -1;
        if (sqlite3_db_config(db, setting.option, setting.value, &now) != SQLITE_OK || now != setting.value)
            return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

}  // namespace

int open(const QString& path, int flags, sqlite3** db)
{
    // An absolute path starts with "/", so SQLite never reads it as a "file:" URI
    // with options of its own.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const int rc = sqlite3_open_v2(name.constData(), db, flags, nullptr);
    return rc == SQLITE_OK ? applyDefences(*db) : rc;
}

}  // namespace sqlite_open
