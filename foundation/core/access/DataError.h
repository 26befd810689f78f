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

// A change that reached no row: the record was deleted meanwhile, by another
// copy of the program. A window that listed it reloads its list.
class RecordGone : public DataError {
public:
    using DataError::DataError;
};
