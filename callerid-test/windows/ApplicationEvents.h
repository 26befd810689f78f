#pragma once

#include <QObject>
#include <QString>
#include <exception>

// The program's one place for errors: every handler runs its work through
// guard(), and an error it throws is reported here (the main window writes it
// to its error line) instead of ending the program. The step that failed is
// abandoned together with the rest of that handler.
class ApplicationEvents : public QObject {
    Q_OBJECT
public:
    explicit ApplicationEvents(QObject* parent = nullptr);
    ~ApplicationEvents() override;

    // The instance errors from outside any handler go to (TestApplication).
    static ApplicationEvents* current();

    void report(const QString& message) { emit OnException(message); }

    // Runs work; returns false when it threw (the error has been reported).
    template <typename Work>
    bool guard(Work&& work) noexcept
    {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            report(QString::fromUtf8(error.what()));
        } catch (...) {
            report(QStringLiteral("Bilinmeyen hata"));
        }
        return false;
    }

signals:
    void OnException(const QString& message);
};
