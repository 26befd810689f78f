#include "callerid-test/core/CallRules.h"

#include "callerid-test/core/TestError.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <limits>

namespace call_rules {

int nextCallCount(int count)
{
    if (count == std::numeric_limits<int>::max())
        throw TestError(QStringLiteral("Çağrı sayacı taştı (tam sayı taşması)"));
    return count + 1;
}

std::array<int, 4> parseLevels(const QStringList& levels)
{
    std::array<int, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const QString text = levels.value(i);
        bool ok = false;
        values[i] = text.trimmed().toInt(&ok);
        if (!ok)
            throw TestError(QStringLiteral("'%1' geçerli bir tam sayı değil").arg(text));
    }
    return values;
}

int barValue(int level)
{
    return std::clamp(level, 0, levelMaximum);
}

QStringList memoLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

QString memoText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

QStringList newestLines(QStringList lines)
{
    while (lines.size() > keptMemoLines)
        lines.removeFirst();
    return lines;
}

QString errorLine(const QString& message)
{
    // The locale's long format names the time zone as well; the long time
    // format users know from their regional settings has hours to seconds only.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return QLocale().toString(QTime::currentTime(), format.trimmed()) + QLatin1Char(':') + message;
}

}  // namespace call_rules
