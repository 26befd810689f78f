#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// The text forms every stored value keeps, whatever the machine's own settings:
// dates "dd.MM.yyyy", amounts "#,##0.00" with "." between thousands and "," before
// the decimals (4.250,75). Each is read by one reader here, so that a list's
// total, its cells, its sort and the statements never read a stored text two ways.
namespace conversions {

QString dateText(const QDate& date);
// Within the first ten characters: blanks, then a day and a month of one or two
// digits and a four-digit year, separated by "." or "/" ("05.03.2024",
// " 5/3/2024 10:42"); an invalid date when they state no date that exists.
QDate dateFromText(const QString& text);
// yyyyMMdd as a number: orders like the date itself; 0 for an invalid date.
int dayKey(const QDate& date);

// Amounts are kept in hundredths so that totals of many rows do not drift.
QString amountText(qint64 cents);
QString amountText(double value);

// An amount text read. What reads as an amount: blanks, an optional "-" (blanks
// may follow it), the whole part in digits, either with "." between whole groups
// of three ("1.234.567") or without marks ("1234567"), at most 16 digits; then
// optionally "," and decimals, rounded to hundredths with a half away from zero
// ("12,345" is 12,35; "5," is 5,00); then blanks, optionally "TL" and blanks
// ("4.567,89 TL", as the program writes a total). Nothing else is an amount:
// ",50", "+5", "5.00", "1.23,00", other letters, other blanks or digits.
struct Amount {
    qint64 cents = 0;
    // The text is already in the shown form, byte for byte amountText(cents).
    bool shownForm = false;
};
// The same reading of UTF-8 bytes (as SQLite gives them) and of a text.
std::optional<Amount> amountOf(QByteArrayView utf8);
std::optional<Amount> amountOf(QStringView text);
std::optional<qint64> centsFromText(const QString& text);
std::optional<double> amountFromText(const QString& text);

// A stored amount as a list shows it and adds it up: the stored bytes themselves
// when they are in the shown form; the amount written out in that form (into
// `spare`, which the cell then views) when they are another form of an amount;
// the stored bytes, adding nothing, when they are no amount.
struct ListedAmount {
    QByteArrayView cell;
    std::optional<qint64> cents;
};
ListedAmount listedAmount(QByteArrayView stored, QByteArray& spare);

}  // namespace conversions
