#pragma once

#include <QApplication>

// The application object of Doravist. A data error that escapes a window's
// handler ends here: its message is shown and the program goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
