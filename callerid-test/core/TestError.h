#pragma once

#include <QString>
#include <stdexcept>

// An error of the test program itself (a level that is not a number, the call
// counter running over). Like every error, it ends up on the error line.
class TestError : public std::runtime_error {
public:
    explicit TestError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
