#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include "foundation/core/access/Connection.h"

struct sqlite3_stmt;

// The rows of one statement, read forwards one at a time. Fields are found by
// name without regard to case.
//
// A record set opened with optimistic locking may give a field new bytes and
// write the row back with Update (the bank logos use this). It holds the file's
// write lock from Open on, so that its writes wait for another copy of the
// program like every other write does; Close keeps what it wrote, and one that
// is dropped without Close (a failure on the way) keeps none of it.
class Recordset {
public:
    enum CursorType { adOpenKeyset = 1 };
    enum LockType { adLockReadOnly = 1, adLockOptimistic = 3 };

    Recordset() = default;
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void Open(const QString& statement, Connection& connection, const QVariantList& values = {},
              int cursorType = adOpenKeyset, int lockType = adLockReadOnly);
    bool Eof() const { return eof_; }
    void MoveNext();
    void Close();

    // The value as stored: text, whole number, real, bytes, or null.
    QVariant Field(const QString& name) const;
    // The value as text, null as empty text.
    QString Text(const QString& name) const;
    QByteArray Bytes(const QString& name) const;
    int ActualSize(const QString& name) const;

    void SetField(const QString& name, const QByteArray& bytes);
    void Update();

private:
    void prepare();
    void finalize();
    // Gives up the write lock taken at Open, keeping or undoing what was written.
    void endTransaction(bool keep);
    int column(const QString& name) const;
    [[noreturn]] void fail(const QString&) const;

    Connection* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
    QVariantList values_;
    QHash<QString, int> columns_;
    bool eof_ = true;
    bool updatable_ = false;
    bool ownsTransaction_ = false;
    int rowIndex_ = 0;
    QHash<int, QByteArray> pending_;
};
