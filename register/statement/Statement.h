#pragma once

#include <QDate>
#include <QString>

#include "foundation/core/rows/RowTable.h"

class ListView;

// The printed statement of the ticked cheques, as the main window's
// "YAZICI ÇIKTISI" button asks for it.
namespace statement {

// What the statement reads from the main window when its button is pressed.
struct MainWindowState {
    QString direction;     // Combo1: "ALDIĞIMIZ ÇEKLER" or "KESTİĞİMİZ ÇEKLER"
    QString bank;          // Combo2: "TÜMÜNÜ GÖSTER" or a bank name
    QDate firstDate;       // tarihboX1
    QDate lastDate;        // tarihboX2
    QString listedCount;   // Label6
    QString listedTotal;   // Label8, "#,##0.00 TL"
    QString tickedCount;   // Label10: decides whether anything is ticked
    QString tickedTotal;   // Label21, "#,##0.00"
    // The ticked rows of ListView1 in the list's order (the row text, then
    // sub-items 1 to 9, as UTF-8). The snapshot shares the list's storage, so half
    // a million ticked rows cost a pointer each, and it owns what it shares: the
    // list may be reloaded while the statement still holds its rows.
    RowSnapshot tickedRows;
};

// Takes the ticked rows of the cheque list, in the list's order.
void addTickedRows(MainWindowState& state, const ListView& list);

// The button's work: the warning when Label10 counts nothing (returns false,
// touching no file); otherwise the statement table, the report and the runner.
// Rows that cannot be written raise DataError (kRowsNotWritten and the reason)
// before anything is saved or started; the report's own failures are skipped
// without a message, as the statement always has.
bool printStatement(const MainWindowState& state);

// The warning shown when nothing is ticked.
inline const QString kNothingTicked = QStringLiteral(
    "DÖKÜM ALINACAK İŞLEM SEÇİLMEMİŞ, TÜMÜNÜ SEÇ TIKLAYARAK YADA MANUEL SEÇİM YAPARAK İŞLEM SEÇİNİZ.");

// The first line of the message when the rows cannot be written.
inline const QString kRowsNotWritten = QStringLiteral("ÇEKLER DÖKÜM DOSYASINA YAZILAMADI, DÖKÜM ALINMADI.");

}  // namespace statement
