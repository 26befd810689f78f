#include "foundation/core/formats/NumberText.h"

#include <array>
#include <utility>

namespace number_text {

bool SayiMi(const QString& text)
{
    if (text.isEmpty() || text.count(u',') > 1)
        return false;
    for (QChar c : text) {
        if (!(c >= u'0' && c <= u'9') && c != u'.' && c != u',')
            return false;
    }
    return true;
}

QString withoutLeadingZeros(const QString& text)
{
    qsizetype zeros = 0;
    while (text.size() - zeros > 1 && text[zeros] == u'0' && text[zeros + 1] != u',')
        ++zeros;
    return text.mid(zeros);
}

QString withDigit(const QString& text)
{
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            return text;
    }
    return text.contains(u',') ? QStringLiteral("0,") : QStringLiteral("0");
}

namespace {

// Adds one to a string of decimal digits ("199" gives "200", "99" gives "100").
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QStringLiteral("1") + digits;
}

QString grouped(const QString& digits)
{
    QString result = digits;
    for (qsizetype at = result.size() - 3; at > 0; at -= 3)
        result.insert(at, u'.');
    return result;
}

}  // namespace

std::optional<QString> formatted(const QString& text, int precision)
{
    if (precision < 0 || precision > 3 || !SayiMi(text))
        return std::nullopt;
    const qsizetype comma = text.indexOf(u',');
    QString whole = comma < 0 ? text : text.left(comma);
    whole.remove(u'.');
    QString decimals = comma < 0 ? QString() : text.mid(comma + 1);
    decimals.remove(u'.');
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // Round at the shown decimals, carrying into the whole part when needed.
    const bool roundUp = decimals.size() > precision && decimals[precision] >= u'5';
    decimals = decimals.left(precision).leftJustified(precision, u'0');
    if (roundUp) {
        const QString carried = incremented(whole + decimals);
        whole = carried.left(carried.size() - precision);
        decimals = carried.right(precision);
    }
    return precision == 0 ? grouped(whole) : grouped(whole) + u',' + decimals;
}

QString turkishCase(const QString& text, int islem)
{
    static const std::array<std::pair<QChar, QChar>, 7> kPairs{{
        {u'i', u'İ'}, {u'ı', u'I'}, {u'ş', u'Ş'}, {u'ö', u'Ö'}, {u'ğ', u'Ğ'}, {u'ç', u'Ç'}, {u'ü', u'Ü'},
    }};
    QString result = text;
    if (islem == 0) {
        for (const auto& [lower, upper] : kPairs)
            result.replace(lower, upper);
        return result.toUpper();
    }
    if (islem == 1) {
        for (const auto& [lower, upper] : kPairs)
            result.replace(upper, lower);
        return result.toLower();
    }
    return result;
}

}  // namespace number_text
