#include "foundation/core/words/SayiYazi.h"

#include <array>
#include <cmath>

namespace {

const std::array<QString, 10> kUnits{"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
const std::array<QString, 10> kTens{"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"};
// "besyüz" is how the cheques have always spelt it.
const std::array<QString, 10> kHundreds{"",       "yüz",    "ikiyüz",  "üçyüz",    "dörtyüz",
                                        "besyüz", "altıyüz", "yediyüz", "sekizyüz", "dokuzyüz"};
// Group words by the group's place from the right: ones, thousands, millions...
const std::array<QString, 6> kGroups{"", "bin", "milyon", "milyar", "trilyon", "katrilyon"};

constexpr qint64 kNoWordsFrom = 1000000000000000000LL;  // 10^18: the seventh group has no word

QString wordsOfWhole(qint64 value)
{
    if (value == 0)
        return QStringLiteral("sıfır");
    if (value < 0)
        return QStringLiteral("eksi") + wordsOfWhole(-value);
    if (value >= kNoWordsFrom)
        return {};
    QString text;
    for (size_t group = 0; value > 0 && group < kGroups.size(); ++group, value /= 1000) {
        const int g = int(value % 1000);
        if (g == 0)
            continue;
        // A single thousand is "bin", never "birbin"; a million is "birmilyon".
        const QString count = (group == 1 && g == 1) ? QString() : UcBasamakYaziyaCevir(g);
        text.prepend(count + kGroups[group]);
    }
    return text;
}

}  // namespace

QString UcBasamakYaziyaCevir(int sayi)
{
    if (sayi < 0 || sayi > 999)
        return {};
    return kHundreds[size_t(sayi / 100)] + kTens[size_t(sayi / 10 % 10)] + kUnits[size_t(sayi % 10)];
}

QString SayiyiYaziyaCevir(double sayi)
{
    const double rounded = std::nearbyint(sayi);  // the default rounding: a half to the even neighbour
    if (!std::isfinite(rounded) || std::fabs(rounded) >= double(kNoWordsFrom))
        return {};
    return wordsOfWhole(qint64(rounded));
}

namespace amount_words {

QString wordsOfDigits(const QString& digits)
{
    QString significant;
    for (QChar c : digits) {
        if (c >= u'0' && c <= u'9' && !(significant.isEmpty() && c == u'0'))
            significant += c;
    }
    if (significant.size() > 18)
        return {};
    return wordsOfWhole(significant.toLongLong());
}

NumberWords forBoxText(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    const QString whole = comma < 0 ? text : text.left(comma);
    const QString decimals = comma < 0 ? QString() : text.mid(comma + 1);
    return {wordsOfDigits(whole), wordsOfDigits(decimals)};
}

}  // namespace amount_words
