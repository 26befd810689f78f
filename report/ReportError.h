#pragma once

#include <QString>
#include <stdexcept>

// A report that cannot be read, laid out or written: a Turkish text for the user.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

    const QString& text() const { return text_; }

private:
    QString text_;
};
