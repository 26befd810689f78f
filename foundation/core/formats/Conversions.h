#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The text forms every stored value keeps, whatever the machine's own settings:
// dates "dd.MM.yyyy", amounts "#,##0.00" with "." between thousands and "," before
// the decimals (4.250,75).
namespace conversions {

QString dateText(const QDate& date);
// The first ten characters read as "dd.MM.yyyy" (one-digit day or month accepted);
// an invalid date when they are not a date.
QDate dateFromText(const QString& text);
// yyyyMMdd as a number: orders like the date itself; 0 for an invalid date.
int dayKey(const QDate& date);

// Amounts are kept in hundredths so that totals of many rows do not drift.
QString amountText(qint64 cents);
QString amountText(double value);
// "4.250,75", "4250,75", "4250", "-12,5" → hundredths; nothing when the text is no amount.
std::optional<qint64> centsFromText(const QString& text);
std::optional<double> amountFromText(const QString& text);

}  // namespace conversions
