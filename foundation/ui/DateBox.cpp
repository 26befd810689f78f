#include "foundation/ui/DateBox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "foundation/core/formats/Conversions.h"

DateBox::DateBox(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1753, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
}

QString DateBox::value() const
{
    return conversions::dateText(date());
}

bool DateBox::setValue(const QString& text)
{
    const QDate parsed = conversions::dateFromText(text);
    if (!parsed.isValid())
        return false;
    setDate(parsed);
    return true;
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // A date edit takes digits only into a selected part. Entered by Tab it selects
    // the first part itself, but after a click or a caret move only the caret stands
    // there, and a digit typed then makes no date and is refused without a word.
    // So a digit typed anywhere but right after the last one selects the caret's part.
    const bool digit = !event->text().isEmpty() && event->text().front().isDigit();
    QLineEdit* edit = lineEdit();
    const bool goesOn = edit->text() == typedText_ && edit->cursorPosition() == typedCaret_;
    if (digit && !edit->hasSelectedText() && !goesOn)
        setSelectedSection(currentSection());
    QDateEdit::keyPressEvent(event);
    typedText_ = digit ? edit->text() : QString();
    typedCaret_ = digit ? edit->cursorPosition() : -1;
}
