#pragma once

#include <QDate>
#include <QString>
#include <vector>

class ListView;
class RowTable;

// The printed statement of the ticked cheques, as the main window's
// "YAZICI ÇIKTISI" button asks for it.
namespace statement {

// The ticked rows of a list, read where the list keeps them: its row table
// (the row text, then sub-items 1 to 9, as UTF-8) and the places of the ticked
// rows in the list's order. Nothing is copied, so half a million ticked rows
// cost a number each; the table must stay as it is until the statement is
// printed, which it is at once.
struct TickedRows {
    const RowTable* table = nullptr;
    std::vector<int> places;
};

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
    TickedRows tickedRows;  // of ListView1
};

// Points `state` at the ticked rows of the cheque list, in the list's order.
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
