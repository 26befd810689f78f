#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;

// A connection to one database file, opened with one of the program's
// connection strings. Values never stand in the statement text: every "?"
// of a statement takes the next of the values passed with it.
class Connection {
public:
    enum StateValue { adStateClosed = 0, adStateOpen = 1 };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // What a connection may do with its file. A report's data is only read:
    // its file is opened so that nothing through it can change the file.
    enum class Mode { ReadWrite, ReadOnly };

    void Open(const QString& connectionString, Mode mode = Mode::ReadWrite);
    // How long a statement waits for another copy of the program that is
    // writing the file before it fails: ten seconds unless set (before or after
    // Open). 0 fails at once.
    void setWaitForWriters(int milliseconds);
    void Execute(const QString& statement, const QVariantList& values = {});
    int State() const { return db_ ? adStateOpen : adStateClosed; }
    void Close();

    // Opens another database file on this connection under the name `schema`,
    // so that one transaction changes both files or neither. The file is found
    // as Open finds it; a missing one is a failure, never a new empty file.
    void Attach(const QString& path, const QString& schema);

    // Many changes in one go: one file sync instead of one per statement.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    sqlite3* handle() const { return db_; }
    const QString& fileName() const { return fileName_; }

private:
    sqlite3* db_ = nullptr;
    QString fileName_;
    int waitForWritersMs_;
};

// Binds `values` to a prepared statement, in order.
struct sqlite3_stmt;
void bindValues(sqlite3_stmt* statement, const QVariantList& values);
