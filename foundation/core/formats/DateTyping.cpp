#include "foundation/core/formats/DateTyping.h"

#include <QStringList>

namespace {

constexpr int kWidths[] = {2, 2, 4};

bool isSeparator(QChar typed)
{
    return typed == u'.' || typed == u',' || typed == u'/' || typed == u'-';
}

}  // namespace

DateTyping::DateTyping(Part first) : first_(first) {}

bool DateTyping::type(QChar typed)
{
    const QString longer = typed_ + typed;
    const Part from = readingOf(first_, longer);
    Parts after;
    if (!read(from, longer, after))
        return false;
    // A dot that only confirms a part its digits filled changes nothing, and
    // taking it back must not look like doing nothing.
    if (from == readFrom() && after == parts())
        return true;
    typed_ = longer;
    return true;
}

bool DateTyping::Parts::operator==(const Parts& other) const
{
    return current == other.current && digits[Day] == other.digits[Day] && digits[Month] == other.digits[Month] &&
           digits[Year] == other.digits[Year];
}

bool DateTyping::read(Part from, const QString& typed, Parts& parts)
{
    parts = Parts();
    parts.current = from;
    for (const QChar character : typed) {
        if (!step(parts, character))
            return false;
    }
    return true;
}

DateTyping::Part DateTyping::readingOf(Part first, const QString& typed)
{
    if (first == Day)
        return Day;
    Parts there;
    if (!read(first, typed, there))
        return Day;
    const QString& month = there.digits[Month];
    const bool monthEnded = month.size() == kWidths[Month] || (there.current > Month && !month.isEmpty());
    const int value = month.toInt();
    if (first == Month && monthEnded && (value < 1 || value > 12))
        return Day;
    return first;
}

DateTyping::Part DateTyping::readFrom() const
{
    return readingOf(first_, typed_);
}

bool DateTyping::step(Parts& parts, QChar typed)
{
    QString& digits = parts.digits[parts.current];
    if (typed >= u'0' && typed <= u'9') {
        if (digits.size() == kWidths[parts.current])  // the whole year is in
            return false;
        digits += typed;
        parts.filled = digits.size() == kWidths[parts.current] && parts.current < Year;
        if (parts.filled)
            ++parts.current;
        return true;
    }
    if (!isSeparator(typed))
        return false;
    if (digits.isEmpty()) {
        const bool confirms = parts.filled;
        parts.filled = false;
        return confirms;
    }
    if (parts.current == Year)
        return false;
    ++parts.current;
    parts.filled = false;
    return true;
}

void DateTyping::takeBack()
{
    typed_.chop(1);
}

DateTyping::Parts DateTyping::parts() const
{
    Parts read;
    DateTyping::read(readFrom(), typed_, read);
    return read;
}

DateTyping::Part DateTyping::current() const
{
    return Part(parts().current);
}

bool DateTyping::isWhole() const
{
    const Parts now = parts();
    return now.current == Year && now.digits[Year].size() == kWidths[Year];
}

QDate DateTyping::date(const QDate& before) const
{
    const Parts now = parts();
    int values[] = {before.day(), before.month(), before.year()};
    for (int part = readFrom(); part <= Year; ++part) {
        const QString& digits = now.digits[part];
        if (digits.isEmpty())
            continue;
        values[part] = digits.toInt();
        if (part == Year && digits.size() == 2)
            values[part] += 2000;
        else if (part == Year && digits.size() != kWidths[Year])
            return {};
    }
    return QDate(values[Year], values[Month], values[Day]);
}

QStringList DateTyping::partTexts(const QDate& before) const
{
    const Parts now = parts();
    const Part from = readFrom();
    QStringList texts;
    const int values[] = {before.day(), before.month(), before.year()};
    for (int part = Day; part <= Year; ++part) {
        const QString& digits = now.digits[part];
        if (part < from || digits.isEmpty())
            texts << QStringLiteral("%1").arg(values[part], kWidths[part], 10, QLatin1Char('0'));
        else
            texts << (part < now.current ? digits.rightJustified(kWidths[part], u'0') : digits);
    }
    return texts;
}

QString DateTyping::text(const QDate& before) const
{
    return partTexts(before).join(u'.');
}

std::pair<int, int> DateTyping::spot(const QDate& before) const
{
    const Parts now = parts();
    const auto [start, length] = range(Part(now.current), before);
    const int typedHere = int(now.digits[now.current].size());
    if (typedHere == 0)
        return {start, length};
    return {start + typedHere, 0};
}

std::pair<int, int> DateTyping::range(Part part, const QDate& before) const
{
    const QStringList texts = partTexts(before);
    int start = 0;
    for (int earlier = Day; earlier < part; ++earlier)
        start += int(texts[earlier].size()) + 1;
    return {start, int(texts[part].size())};
}

QDate DateTyping::wholeDate(const QString& text)
{
    DateTyping typing;
    for (const QChar typed : text.trimmed()) {
        if (!typing.type(typed))
            return {};
    }
    const Parts given = typing.parts();
    if (given.digits[Month].isEmpty() || given.digits[Year].isEmpty())
        return {};
    return typing.date(QDate(2000, 1, 1));
}
