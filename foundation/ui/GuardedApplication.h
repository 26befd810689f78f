#pragma once

#include <QApplication>

// The application object of Doravist. A data error that escapes a window's
// handler ends here: its message is shown and the program goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Full hinting at small sizes drops the dots of Ö and Ü in the common sans fonts,
// which turns Turkish words into other words; unhinted glyphs keep them.
void keepTurkishLettersReadable(QApplication& application);
