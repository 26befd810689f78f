#include "foundation/core/access/Recordset.h"

#include <QRegularExpression>
#include <utility>
#include <sqlite3.h>

#include "foundation/core/access/DataError.h"
#include "foundation/core/access/SqliteError.h"

Recordset::~Recordset()
{
    finalize();
    endTransaction(false);
}

void Recordset::Open(const QString& statement, Connection& connection, const QVariantList& values, int, int lockType)
{
    Close();
    if (!connection.handle())
        throw DataError(QStringLiteral("VERİTABANI BAĞLANTISI AÇIK DEĞİL."), statement);
    connection_ = &connection;
    sql_ = statement;
    values_ = values;
    updatable_ = lockType != adLockReadOnly;
    // SQLite cannot turn an open read into a write while another copy writes
    // (each would wait for the other), so it fails at once instead of waiting.
    // A record set that may write takes the write lock before it reads, where
    // the wait works, unless its caller holds one already.
    if (updatable_ && sqlite3_get_autocommit(connection.handle())) {
        connection.BeginTrans();
        ownsTransaction_ = true;
    }
    try {
        prepare();
    } catch (...) {
        finalize();
        endTransaction(false);
        throw;
    }
}

void Recordset::prepare()
{
    const int rc = sqlite3_prepare_v2(connection_->handle(), sql_.toUtf8().constData(), -1, &statement_, nullptr);
    if (rc != SQLITE_OK) {
        statement_ = nullptr;
        sqlite_error::raise(connection_->handle(), rc, sql_, connection_->fileName());
    }
    bindValues(statement_, values_);
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i)
        columns_.insert(QString::fromUtf8(sqlite3_column_name(statement_, i)).toLower(), i);
    eof_ = false;
    rowIndex_ = -1;
    MoveNext();
}

void Recordset::MoveNext()
{
    if (eof_ || !statement_)
        return;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        ++rowIndex_;
        return;
    }
    eof_ = true;
    if (rc != SQLITE_DONE)
        fail({});
}

void Recordset::Close()
{
    finalize();
    endTransaction(true);
    connection_ = nullptr;
}

void Recordset::finalize()
{
    if (statement_)
        sqlite3_finalize(statement_);
    statement_ = nullptr;
    columns_.clear();
    pending_.clear();
    eof_ = true;
}

void Recordset::endTransaction(bool keep)
{
    if (!std::exchange(ownsTransaction_, false))
        return;
    if (!keep) {
        connection_->RollbackTrans();
        return;
    }
    try {
        connection_->CommitTrans();
    } catch (...) {
        connection_->RollbackTrans();
        connection_ = nullptr;
        throw;
    }
}

int Recordset::column(const QString& name) const
{
    if (eof_ || !statement_)
        throw DataError(QStringLiteral("OKUNACAK KAYIT YOK."), sql_);
    // A statement has a handful of fields and lists read tens of thousands of
    // rows: comparing the names costs less than lowering and hashing each one.
    for (auto it = columns_.cbegin(); it != columns_.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    throw DataError(QStringLiteral("VERİTABANINDA BU ALAN YOK: ") + name, sql_);
}

QVariant Recordset::Field(const QString& name) const
{
    const int i = column(name);
    switch (sqlite3_column_type(statement_, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement_, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, i);
    case SQLITE_BLOB:
        return Bytes(name);
    default:
        return Text(name);
    }
}

QString Recordset::Text(const QString& name) const
{
    const int i = column(name);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, i));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement_, i)) : QString();
}

QByteArray Recordset::Bytes(const QString& name) const
{
    const int i = column(name);
    const void* data = sqlite3_column_blob(statement_, i);
    return data ? QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(statement_, i)) : QByteArray();
}

int Recordset::ActualSize(const QString& name) const
{
    const int i = column(name);
    if (sqlite3_column_type(statement_, i) == SQLITE_NULL)
        return 0;
    sqlite3_column_blob(statement_, i);
    return sqlite3_column_bytes(statement_, i);
}

void Recordset::SetField(const QString& name, const QByteArray& bytes)
{
    pending_.insert(column(name), bytes);
}

// Writes the assigned fields into the current row. The row is found again by
// its position among the rows the same selection gives.
void Recordset::Update()
{
    if (!updatable_)
        throw DataError(QStringLiteral("BU KAYIT GÜNCELLENEMEZ."), sql_);
    if (pending_.isEmpty())
        return;
    static const QRegularExpression simpleSelect(QStringLiteral(R"(^\s*select\s+.+?\s+from\s+(\w+)(.*)$)"),
                                                 QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::DotMatchesEverythingOption);
    const auto m = simpleSelect.match(sql_);
    if (!m.hasMatch())
        throw DataError(QStringLiteral("BU KAYIT GÜNCELLENEMEZ."), sql_);
    const QString table = m.captured(1);

    Recordset keys;
    keys.Open(QStringLiteral("select rowid as satir_no from ") + table + m.captured(2), *connection_, values_);
    for (int i = 0; i < rowIndex_ && !keys.Eof(); ++i)
        keys.MoveNext();
    if (keys.Eof())
        throw DataError(QStringLiteral("GÜNCELLENECEK KAYIT BULUNAMADI."), sql_);
    const qlonglong rowid = keys.Field(QStringLiteral("satir_no")).toLongLong();
    keys.Close();

    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        const QString field = QString::fromUtf8(sqlite3_column_name(statement_, it.key()));
        connection_->Execute(QStringLiteral("update ") + table + QStringLiteral(" set ") + field +
                                 QStringLiteral("=? where rowid=?"),
                             {it.value(), rowid});
    }
    pending_.clear();
}

void Recordset::fail(const QString&) const
{
    sqlite_error::raise(connection_->handle(), sqlite3_errcode(connection_->handle()), sql_,
                        connection_->fileName());
}
