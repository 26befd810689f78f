#include "ui/DateBox.h"

#include "formats/Conversions.h"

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
