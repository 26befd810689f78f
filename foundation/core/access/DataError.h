#pragma once

#include <QString>
#include <stdexcept>

// The one error the data core raises: a Turkish text for the user and, where
// a statement failed, that statement for whoever has to find the fault.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& text, const QString& statement = {});

    const QString& text() const { return text_; }
    const QString& statement() const { return statement_; }

private:
    QString text_;
    QString statement_;
};

// A record found no longer as its window read it: another copy of the program
// deleted or changed it meanwhile, and nothing was written. A window that
// listed the record reloads its list, so the person sees it as it is stored.
class StaleRecord : public DataError {
public:
    using DataError::DataError;
};

// The record was deleted meanwhile.
class RecordGone : public StaleRecord {
public:
    // A change that reached no row.
    static RecordGone whenSaving(const QString& statement);
    // A window about to open on the record.
    static RecordGone whenOpening(const QString& statement);

private:
    using StaleRecord::StaleRecord;
};

// The record holds other values than its window read: a save would undo
// another copy's change without a word, so it wrote nothing.
class RecordChanged : public StaleRecord {
public:
    explicit RecordChanged(const QString& statement);
};
