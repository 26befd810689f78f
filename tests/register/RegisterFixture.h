#pragma once

#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <ostream>

#include "tests/common/MessageBoxFixture.h"
#include "tests/register/core/ChequeRows.h"

class FoldedReload;
class cek_ana;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A program folder of its own for each test, every message box answered and
// recorded, the program's end recorded instead of done, and every window of
// the register discarded afterwards (windows are process-wide singletons).
class RegisterFixture : public MessageBoxFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    using Cheque = cheque_rows::Cheque;
    // Inserts the cheque into CEKLER.mdb and returns its cek_id.
    QString addCheque(const Cheque& cheque) const { return cheque_rows::add(file(QStringLiteral("CEKLER.mdb")), cheque); }
    static QString dayText(int daysFromToday) { return cheque_rows::dayText(daysFromToday); }

    // The main window as the login leaves it: created, shown and activated once.
    static cek_ana& activeMainWindow();
    // Lets the reload the main window has been asked for run, as it does once a
    // person pauses: a date's changes wait for a pause before they reload.
    // Returns once no reload is left to come.
    static void letReloadRun(cek_ana& window);
    // What decides when the main window's list reloads after a filter changes.
    static const FoldedReload& reloadsOf(cek_ana& window);
    // The due dates the main window's list shows, top to bottom.
    static QStringList listedDates(cek_ana& window);

    int endsAsked = 0;  // how often the program asked to end

    static void unloadAll();
};
