#pragma once

#include <QDateEdit>
#include <QPointer>
#include <optional>

#include "foundation/core/formats/DateTyping.h"

class QValidator;

// The date box of the windows: a date edit with a calendar pop-up, shown and
// read as "dd.MM.yyyy", that behaves as a desktop date picker:
// - Tab and Shift+Tab leave the box, as they leave every other box;
// - the arrows Left and Right move between the parts (day, month, year), Home and
//   End to the first and the last, each selecting the part it reaches;
// - the mouse wheel changes the box that has the focus, never one it passes over.
//
// What is typed is judged as one date, never a part at a time against the date
// shown before (a day 31 typed over April would be cut to 30, or its last digit
// pushed into the month):
// - Arriving in the box (by a click anywhere in it, by Tab, or in the box a
//   window opens with), digits begin a whole date at the day, wherever the caret
//   stands: eight digits, or the parts with dots ("1.6.2027"). The box shows
//   what is typed and its date changes once, when the year's last digit is in.
// - A part the person picks (with the arrows, or with a click into the box they
//   already work in) is typed alone: the date changes as soon as that part is
//   full and makes a date, and digits typed on go into the following parts.
// - Typing left before the year is whole (by Tab, a click elsewhere, Enter, an
//   arrow) is completed from the date shown before: "20" then Tab is the 20th of
//   the month shown, "1.6.27" is 01.06.2027.
// - A date that exists nowhere (31.02., 31.04., a year of three digits) is never
//   turned into another: the box keeps its date and says so, and the next digits
//   begin a whole date again. Tab leaves only after a date it takes.
// - A date pasted (Ctrl+V, Shift+Insert) is judged whole the same way.
// - Backspace takes back the last character typed; Escape leaves the typing as
//   it is (it closes only the calendar).
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The date as the program stores it ("dd.MM.yyyy").
    QString value() const;
    // Takes a stored date text; a text that is no date leaves the box as it was
    // and returns false.
    bool setValue(const QString& text);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Selects part `index` (0 the day), kept within the parts there are.
    void selectPart(int index);
    // The part an arrow, Home or End reaches; -1 for any other key.
    int partReachedBy(int key) const;
    void clickReleased();

    // A key that types: a digit, a dot, Backspace, or while typing any other
    // character and Escape; true when it was taken here.
    bool typeKey(const QKeyEvent* event);
    void beginTyping(DateTyping::Part first, bool wholeDate);
    // After a character taken; `partFilled` when it ended a part.
    void typed(bool partFilled);
    void showTyping();
    // Ends the typing, judging what it makes; false when that was no date.
    bool settle();
    // Ends the typing and shows the box's own date again.
    void dropTyping();
    // Ends the typing, the text already showing a date.
    void forgetTyping();
    // Sets the date from what was typed.
    void apply(const QDate& made);
    // Takes `made` as the box's date when it is one the box can hold; otherwise
    // keeps the date and says that `asTyped` is no date.
    bool take(const QDate& made, const QString& asTyped);
    void paste();

    std::optional<DateTyping> typing_;
    // The typing began on arriving: a whole date, taken only once it is whole.
    bool wholeTyping_ = false;
    // The edit's own check of its text, set aside while it shows a typing.
    QPointer<const QValidator> validator_;
    // The next digit begins a whole date at the day.
    bool wholeNext_ = true;
    // The person has worked in the box (clicked, typed) since its focus came,
    // so a click picks a part; a focus that Tab or a window gave is no work.
    bool worked_ = false;
    // The press the text is handling is the person's entry into the box.
    bool pressEntered_ = false;
    bool deliveringRelease_ = false;
    bool applying_ = false;
};
