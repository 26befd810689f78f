#pragma once

#include <QDateEdit>

// The date box of the windows: a date edit with a calendar pop-up, shown and
// read as "dd.MM.yyyy". Digits typed where the caret stands begin the part of the
// date it stands in, however the caret got there (Tab, a click, the arrows).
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the last digit typed left the text and the caret: a digit typed there
    // goes on with the same part.
    QString typedText_;
    int typedCaret_ = -1;
};
