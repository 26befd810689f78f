#pragma once

#include <QDateEdit>

// The date box of the windows: a date edit with a calendar pop-up, shown and
// read as "dd.MM.yyyy", that behaves as a desktop date picker:
// - Tab and Shift+Tab leave the box, as they leave every other box;
// - the arrows Left and Right move between the parts (day, month, year), Home and
//   End to the first and the last, each selecting the part it reaches;
// - a click into the box, while it has not the focus or has only the focus its
//   window gave it, starts at the first part, so a whole date typed after it is
//   that date wherever the click landed; a click into the box the person already
//   works in selects the part under the pointer, so what is typed then changes
//   that part alone.
// Digits typed where only the caret stands begin the part it stands in.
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

private:
    // Selects part `index` (0 the day), kept within the parts there are.
    void selectPart(int index);
    // The part an arrow, Home or End reaches; -1 for any other key.
    int partReachedBy(int key) const;
    void clickReleased();

    // Where the last digit typed left the text and the caret: a digit typed there
    // goes on with the same part.
    QString typedText_;
    int typedCaret_ = -1;
    // The person has worked in the box (typed, clicked, tabbed into it) since its
    // focus came; a focus that a window gave is not the person's.
    bool worked_ = false;
    // The press the text is handling is the person's entry into the box.
    bool pressEntered_ = false;
    bool deliveringRelease_ = false;
};
