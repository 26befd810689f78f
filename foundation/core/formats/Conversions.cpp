#include "foundation/core/formats/Conversions.h"

#include <algorithm>
#include <cmath>

namespace conversions {

namespace {

// Only ASCII blanks and digits count: a text's other characters (a no-break
// space, digits of other scripts) make it no amount and no date, in UTF-8 bytes
// and in UTF-16 alike, and as the database's own key of a due date reads it.
constexpr bool isBlank(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr char16_t unitOf(char byte)
{
    return char16_t(static_cast<unsigned char>(byte));
}

constexpr char16_t unitOf(char16_t unit)
{
    return unit;
}

constexpr int kMostWholeDigits = 16;  // the hundredths of any such amount fit in 64 bits

// One pass over the text, for bytes and for UTF-16 alike. The blanks and "TL"
// at the end are taken off first, so that the number is read up to where it
// must end; the digits of each group are read in a loop of their own.
template <class Unit>
std::optional<Amount> readAmount(const Unit* at, const Unit* const end)
{
    const Unit* stop = end;
    const auto dropBlanksAtStop = [&] {
        while (stop > at && isBlank(unitOf(stop[-1])))
            --stop;
    };
    dropBlanksAtStop();
    if (stop - at >= 2 && unitOf(stop[-2]) == u'T' && unitOf(stop[-1]) == u'L') {
        stop -= 2;
        dropBlanksAtStop();
    }
    bool bare = stop == end;  // no blank and no "TL": the shown form is possible
    const auto skipBlanks = [&] {
        for (; at < stop && isBlank(unitOf(*at)); ++at)
            bare = false;
    };
    skipBlanks();
    const bool negative = at < stop && unitOf(*at) == u'-';
    if (negative) {
        ++at;
        skipBlanks();
    }

    // The whole part: "." only between groups, the first of one to three digits
    // and every later one of three.
    const Unit* const wholeStart = at;
    quint64 whole = 0;  // wraps only beyond the digits an amount may have
    qsizetype digits = 0;
    bool grouped = false;
    for (;;) {
        const Unit* const group = at;
        for (; at < stop && isDigit(unitOf(*at)); ++at)
            whole = whole * 10 + (unitOf(*at) - u'0');
        const qsizetype groupDigits = at - group;
        digits += groupDigits;
        if (groupDigits == 0 || (grouped && groupDigits != 3))
            return std::nullopt;
        if (at == stop || unitOf(*at) != u'.')
            break;
        if (groupDigits > 3)
            return std::nullopt;
        grouped = true;
        ++at;
    }
    if (digits > kMostWholeDigits)
        return std::nullopt;

    // The decimals, rounded to hundredths with a half away from zero.
    int hundredths = 0;
    qsizetype decimals = 0;
    bool roundUp = false;
    if (at < stop && unitOf(*at) == u',') {
        const Unit* const first = ++at;
        while (at < stop && isDigit(unitOf(*at)))
            ++at;
        decimals = at - first;
        if (decimals > 0)
            hundredths = (unitOf(first[0]) - u'0') * 10;
        if (decimals > 1)
            hundredths += unitOf(first[1]) - u'0';
        roundUp = decimals > 2 && unitOf(first[2]) >= u'5';
    }
    if (at != stop)
        return std::nullopt;

    const qint64 magnitude = qint64(whole) * 100 + hundredths + (roundUp ? 1 : 0);
    const bool leadingZero = digits > 1 && unitOf(*wholeStart) == u'0';
    const bool shownForm =
        bare && decimals == 2 && grouped == (digits > 3) && !leadingZero && !(negative && magnitude == 0);
    return Amount{negative ? -magnitude : magnitude, shownForm};
}

}  // namespace

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate dateFromText(const QString& text)
{
    const QStringView head = QStringView(text).first(std::min<qsizetype>(text.size(), 10));
    qsizetype at = 0;
    while (at < head.size() && isBlank(head[at].unicode()))
        ++at;
    // A number of `fewest` to `most` digits; -1 when fewer are there.
    const auto number = [&](int fewest, int most) {
        int value = 0;
        int count = 0;
        for (; count < most && at < head.size() && isDigit(head[at].unicode()); ++at, ++count)
            value = value * 10 + (head[at].unicode() - u'0');
        return count >= fewest ? value : -1;
    };
    const auto separator = [&] {
        const bool found = at < head.size() && (head[at] == u'.' || head[at] == u'/');
        at += found ? 1 : 0;
        return found;
    };
    const int day = number(1, 2);
    if (day < 0 || !separator())
        return {};
    const int month = number(1, 2);
    if (month < 0 || !separator())
        return {};
    const int year = number(4, 4);
    if (year < 0)
        return {};
    return QDate(year, month, day);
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
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u'.');
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + u',' + fraction;
}

QString amountText(double value)
{
    return amountText(qint64(std::llround(value * 100.0)));
}

std::optional<Amount> amountOf(QByteArrayView utf8)
{
    return readAmount(utf8.data(), utf8.data() + utf8.size());
}

std::optional<Amount> amountOf(QStringView text)
{
    return readAmount(text.utf16(), text.utf16() + text.size());
}

std::optional<qint64> centsFromText(const QString& text)
{
    const std::optional<Amount> amount = amountOf(text);
    return amount ? std::optional<qint64>(amount->cents) : std::nullopt;
}

std::optional<double> amountFromText(const QString& text)
{
    const std::optional<qint64> cents = centsFromText(text);
    return cents ? std::optional<double>(double(*cents) / 100.0) : std::nullopt;
}

ListedAmount listedAmount(QByteArrayView stored, QByteArray& spare)
{
    const std::optional<Amount> amount = amountOf(stored);
    if (!amount)
        return {stored, std::nullopt};
    if (amount->shownForm)
        return {stored, amount->cents};
    spare = amountText(amount->cents).toUtf8();
    return {spare, amount->cents};
}

}  // namespace conversions
