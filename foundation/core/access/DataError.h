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
