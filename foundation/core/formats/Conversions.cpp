#include "foundation/core/formats/Conversions.h"

#include <QRegularExpression>
#include <cmath>

namespace conversions {

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate dateFromText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,2})[./](\d{1,2})[./](\d{4}))"));
    const auto m = form.match(text.left(10));
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

int dayKey(const QDate& date)
{
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

QString amountText(qint64 cents)
{
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    QString whole = QString::number(magnitude / 100);
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u'.');
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + u',' + fraction;
}

QString amountText(double value)
{
    return amountText(qint64(std::llround(value * 100.0)));
}

std::optional<qint64> centsFromText(const QString& text)
{
    // Thousands groups are optional, but when present they must be whole groups.
    // One pattern per thread: the cheque list reads amounts on several at once.
    static thread_local const QRegularExpression form(
        QStringLiteral(R"(^\s*(-)?\s*(\d{1,3}(?:\.\d{3})+|\d+)(?:,(\d*))?\s*$)"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(2);
    whole.remove(u'.');
    if (whole.size() > 16)
        return std::nullopt;
    QString fraction = m.captured(3);
    // Beyond the hundredths the amount is rounded, half away from zero.
    const bool roundUp = fraction.size() > 2 && fraction.at(2) >= u'5';
    fraction = (fraction + QStringLiteral("00")).left(2);
    qint64 cents = whole.toLongLong() * 100 + fraction.toLongLong() + (roundUp ? 1 : 0);
    return m.captured(1).isEmpty() ? cents : -cents;
}

std::optional<double> amountFromText(const QString& text)
{
    const auto cents = centsFromText(text);
    if (!cents)
        return std::nullopt;
    return double(*cents) / 100.0;
}

}  // namespace conversions
