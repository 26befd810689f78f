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
// The first digit typed goes into the part the box shows selected, and what
// it shows selected is where the next digit goes: the part clicked (whether or
// not the box had the focus), the day after Tab, the year after Shift+Tab, the
// part an arrow reaches. The digits fill the parts from there on.
//
// What is typed is judged as one date, never a part at a time against the date
// shown before (a day 31 typed over April would be cut to 30, or its last digit
// pushed into the month):
// - A typing that makes sense only when read from the day is read whole: eight
//   digits or a date with dots, after a click on the month or the year too
//   ("20012027" after a click on the year is 20.01.2027), or a month no year
//   has ("15012027" after a click on the month is 15.01.2027). The rule is the
//   reader's (DateTyping).
// - Arriving in the box, the date changes once: when the typing ends, or when a
//   whole date's year is in. After a whole date the next digits begin another.
// - A part picked within the box the person already works in (a click on it,
//   the arrows, the wheel) changes the date as soon as it is full, when that
//   makes a date.
// - Typing left unfinished (by Tab, a click, Enter, an arrow, the wheel) is
//   completed from the date the typing began over: "20" then Tab is the 20th of
//   the month shown, "1.6.27" is 01.06.2027. A person who stops after the day
//   means that day of the month they see.
// - What makes no date (31.02., 31.04., a year of one or three digits) is never
//   turned into another: the box goes back to the date the typing began over,
//   says so, and keeps the focus, so the date can be typed again.
// - A date pasted (Ctrl+V, Shift+Insert, the box's menu) is judged whole in the
//   same way.
// - Backspace takes back the last character typed; Escape leaves the typing as
//   it is (it closes the calendar only).
// A read-only box takes no typing and no paste.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The date as the program stores it ("dd.MM.yyyy").
    QString value() const;
    // Takes a stored date text; a text that is no date leaves the box as it was
    // and returns false.
    bool setValue(const QString& text);
    // Ends what was typed, as leaving the box does. When that, or a typing the
    // focus took away a moment ago, made no date, says so now, puts the focus
    // back into the box and returns false: a window stops its save then.
    bool confirmDate();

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
    // The part the text shows selected, or the one its caret stands in.
    DateTyping::Part partShownSelected() const;
    // The part an arrow, Home or End reaches; -1 for any other key.
    int partReachedBy(int key) const;
    void clickReleased();

    // A key that types: a digit begins a typing, and while it goes on every
    // character, Backspace, Escape and Delete belong to it; true when taken here.
    bool typeKey(const QKeyEvent* event);
    void beginTyping(DateTyping::Part first);
    void typeCharacter(QChar typed);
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
    // `asTyped`, begun at `part`, is no date: the box keeps the one it shows and
    // says so once the event at hand is over.
    void refuse(const QString& asTyped, int part);
    // Says a refusal not said yet, and takes the focus back for the date.
    void sayRefusal();
    // A date pasted from the clipboard, judged whole.
    void paste();
    // The paste of the box's menu pastes through `paste`.
    void pasteFromMenuHere(QMenu* menu);

    std::optional<DateTyping> typing_;
    // The date the typing began over: it stays when the typing makes no date.
    QDate dateBefore_;
    // The edit's own check of its text, set aside while it shows a typing.
    QPointer<const QValidator> validator_;
    // The person has worked in the box (clicked, typed) since its focus came,
    // so a click picks a part within it; a focus that Tab or a window gave is no work.
    bool worked_ = false;
    // The part shown was picked within the box the person works in: typed
    // full, it changes the date at once.
    bool pickedHere_ = false;
    // A refusal not said yet, and the part its typing began at.
    QString unsaid_;
    int refusedPart_ = 0;
    bool deliveringRelease_ = false;
    bool applying_ = false;
};
