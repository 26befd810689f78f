#pragma once

#include <QApplication>
#include <exception>

// The application object of Doravist. A failure that escapes a window's
// handler ends here: a data error's own message is shown, any other failure is
// told in Turkish by its kind (the system's own words go to the log, never to
// the person), and the program goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs `deliver` (an event's delivery) as notify() does, showing what escapes it.
    template <class Deliver>
    static bool deliverGuarded(Deliver&& deliver)
    {
        try {
            return deliver();
        } catch (const std::exception& failure) {
            tell(failure);
        }
        return false;
    }

private:
    // Shows a failure that escaped an event's delivery.
    static void tell(const std::exception& failure);
};

// Full hinting at small sizes drops the dots of Ö and Ü in the common sans fonts,
// which turns Turkish words into other words; unhinted glyphs keep them.
void keepTurkishLettersReadable(QApplication& application);
