#pragma once

#include <QDateEdit>
#include <QPointer>
#include <optional>

#include "foundation/core/formats/DateTyping.h"

class QMenu;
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
//   stands: eight digits, or the parts with dots ("1.6.2027"). The box shows what
//   is typed, and its date changes once: when the year's last digit is in.
//   After a whole date the next digits begin another one.
// - A part picked (with the arrows, or with a click into the box the person
//   already works in) is typed alone: once it is full and makes a date, the date
//   changes in that part only. Digits typed on past it are a whole date from the
//   day after all, judged as above.
// - Typing left unfinished (by Tab, a click, Enter, an arrow, the wheel) is
//   completed from the date the typing began over: "20" then Tab is the 20th of
//   the month shown, "1.6.27" is 01.06.2027. A person who stops after the day
//   means that day of the month they see.
// - What makes no date (31.02., 31.04., a year of one or three digits) is never
//   turned into another: the box goes back to the date the typing began over and
//   says so, and the next digits begin a whole date. Tab stays in the box then,
//   so the date can be typed again.
// - A date pasted (Ctrl+V, Shift+Insert, the box's menu) is judged whole in the
//   same way.
// - Backspace takes back the last character typed; Escape leaves the typing as
//   it is (it closes the calendar only).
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

    // A key that types: a digit begins a typing, and while it goes on every
    // character, Backspace, Escape and Delete belong to it; true when taken here.
    bool typeKey(const QKeyEvent* event);
    void beginTyping(DateTyping::Part first);
    void typeCharacter(QChar typed);
    // The typing began at a part picked, and that part is full.
    bool pickedPartFilled() const;
    void showTyping();
    // Ends the typing, judging what it makes; false when that was no date.
    bool settle();
    // Ends the typing and shows the box's own date again.
    void dropTyping();
    // Ends the typing, the text already showing a date.
    void forgetTyping();
    // Sets the date from what was typed.
    void apply(const QDate& made);
    // A date the box can hold.
    bool holds(const QDate& made) const;
    // Says that `asTyped` is no date and the box keeps the one it shows.
    void refuse(const QString& asTyped);
    // A date pasted from the clipboard, judged whole.
    void paste();
    // The paste of the box's menu pastes through `paste`.
    void pasteFromMenuHere(QMenu* menu);

    std::optional<DateTyping> typing_;
    // The typing is a whole date, taken only once it is whole.
    bool wholeTyping_ = false;
    // The date the typing began over: it stays when the typing makes no date.
    QDate dateBefore_;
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
