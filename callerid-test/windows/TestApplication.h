#pragma once

#include <QApplication>

// The application object of Test. An error that escapes every handler still
// reaches the error line (ApplicationEvents::current()) and the program goes on.
class TestApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
