#pragma once

#include <QDateEdit>

// The date box of the windows: a date edit with a calendar pop-up, shown and
// read as "dd.MM.yyyy".
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The date as the program stores it ("dd.MM.yyyy").
    QString value() const;
    // Takes a stored date text; a text that is no date leaves the box as it was
    // and returns false.
    bool setValue(const QString& text);
};
