#include "foundation/core/access/Connection.h"

#include <QFileInfo>
#include <sqlite3.h>

#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/PathProblem.h"
#include "foundation/core/access/SqliteError.h"
#include "foundation/core/access/SqliteOpen.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/sort/NameOrder.h"

namespace {

constexpr int kBusyWaitMs = 10000;  // a second copy of the program may be writing

QString argText(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? QString::fromUtf8(text) : QString();
}

// cdate(text): the date of a "dd.MM.yyyy" text as a yyyyMMdd number, so that it
// compares and orders as a date.
void cdate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QDate date = conversions::dateFromText(argText(argv[0]));
    if (date.isValid())
        sqlite3_result_int(ctx, conversions::dayKey(date));
    else
        sqlite3_result_null(ctx);
}

// cdbl(text): the number of a text written with "," before the decimals.
void cdbl(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        return;
    }
    const auto amount = conversions::amountFromText(argText(argv[0]));
    if (amount)
        sqlite3_result_double(ctx, *amount);
    else
        sqlite3_result_null(ctx);
}

// mid(text, start[, length]) with the first character at 1.
void mid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const QString text = argText(argv[0]);
    const int start = qMax(1, sqlite3_value_int(argv[1]));
    const int length = argc > 2 ? qMax(0, sqlite3_value_int(argv[2])) : -1;
    const QByteArray part = text.mid(start - 1, length).toUtf8();
    sqlite3_result_text(ctx, part.constData(), int(part.size()), SQLITE_TRANSIENT);
}

// "collate TURKCE" in a query: names in the order a Turkish reader expects.
// No stored declaration uses it, so the files stay readable by other tools.
int turkishCompare(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return name_order::compare(QString::fromUtf8(static_cast<const char*>(a), lengthA),
                               QString::fromUtf8(static_cast<const char*>(b), lengthB));
}

// For the program's statements only: not marked innocuous, so a view, trigger
// or generated column of a file may not call them (the schema is not trusted,
// and the standard sqlite3 tool could not read such a file either).
void registerFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "cdate", 1, flags, nullptr, cdate, nullptr, nullptr);
    sqlite3_create_function(db, "cdbl", 1, flags, nullptr, cdbl, nullptr, nullptr);
    sqlite3_create_function(db, "mid", 2, flags, nullptr, mid, nullptr, nullptr);
    sqlite3_create_function(db, "mid", 3, flags, nullptr, mid, nullptr, nullptr);
    sqlite3_create_collation(db, name_order::kCollation.toUtf8().constData(), SQLITE_UTF8, nullptr, turkishCompare);
}

// The database file at `path`, its name's letter case ignored; a path that leads
// to no ordinary file is a failure that names the cause.
QString reachableFile(const QString& path)
{
    const QString file = connection_string::findIgnoringCase(path);
    const QString problem = path_problem::describe(file);
    if (!problem.isEmpty())
        throw DataError(problem);
    return file;
}

}  // namespace

Connection::Connection() : waitForWritersMs_(kBusyWaitMs) {}

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString& connectionString, Mode mode)
{
    Close();
    const QString path = connection_string::databasePath(connectionString);
    if (path.isEmpty())
        throw DataError(QStringLiteral("BAĞLANTI BİLGİSİNDE VERİTABANI DOSYASI YOK."));
    fileName_ = reachableFile(path);

    // The password part of the string is accepted and not needed: the files carry none.
    sqlite3* db = nullptr;
    // A connection serves one thread at a time (a long list's parts are read on
    // connections of their own), so SQLite need not lock around every call (a
    // long list reads over a million cells).
    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite_open::open(fileName_, access | SQLITE_OPEN_NOMUTEX, &db);
    if (rc != SQLITE_OK) {
        try {
            sqlite_error::raise(db, rc, {}, fileName_);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
    }
    db_ = db;
    sqlite3_busy_timeout(db_, waitForWritersMs_);
    registerFunctions(db_);
    // A file that is not a database opens without complaint; make it say so now.
    const int check = sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        const QString file = fileName_;
        try {
            sqlite_error::raise(db_, check, {}, file);
        } catch (...) {
            Close();
            throw;
        }
    }
}

void Connection::Attach(const QString& path, const QString& schema)
{
    Execute(QStringLiteral("attach database ? as ") + schema, {reachableFile(path)});
}

void Connection::setWaitForWriters(int milliseconds)
{
    waitForWritersMs_ = milliseconds;
    if (db_)
        sqlite3_busy_timeout(db_, milliseconds);
}

void Connection::Execute(const QString& statement, const QVariantList& values)
{
    if (!db_)
        throw DataError(QStringLiteral("VERİTABANI BAĞLANTISI AÇIK DEĞİL."), statement);
    sqlite3_stmt* prepared = nullptr;
    int rc = sqlite3_prepare_v2(db_, statement.toUtf8().constData(), -1, &prepared, nullptr);
    if (rc != SQLITE_OK)
        sqlite_error::raise(db_, rc, statement, fileName_);
    bindValues(prepared, values);
    while ((rc = sqlite3_step(prepared)) == SQLITE_ROW) {
    }
    sqlite3_finalize(prepared);
    if (rc != SQLITE_DONE)
        sqlite_error::raise(db_, rc, statement, fileName_);
}

void Connection::Close()
{
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Connection::BeginTrans()
{
    Execute(QStringLiteral("begin immediate"));
}

void Connection::CommitTrans()
{
    Execute(QStringLiteral("commit"));
}

void Connection::RollbackTrans()
{
    if (db_ && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
}

void bindValues(sqlite3_stmt* statement, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        const int index = i + 1;
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(statement, index);
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(statement, index, value.toDouble());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
        }
        }
    }
}
