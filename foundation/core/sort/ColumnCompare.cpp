#include "foundation/core/sort/ColumnCompare.h"

#include <QDate>
#include <QHashFunctions>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/formats/Conversions.h"
#include "foundation/core/sort/DogalSirala.h"

namespace {

// Saturates instead of overflowing: a difference beyond the 32-bit range still
// says which side is larger. The lower end stays negatable.
int clampToInt(double value)
{
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= -double(std::numeric_limits<int>::max()))
        return -std::numeric_limits<int>::max();
    return int(value);
}

// Larger amount first: the second amount less the first, in whole lira, a half
// going to the even neighbour (so 0,50 apart is still equal).
int compareAmounts(const std::optional<qint64>& cents0, const std::optional<qint64>& cents1)
{
    if (!cents0 || !cents1)
        return int(cents1.has_value()) - int(cents0.has_value());
    return clampToInt(std::nearbyint(double(*cents1 - *cents0) / 100.0));
}

// Earlier date first: the first date less the second, in days.
int compareDates(const std::optional<qint64>& day0, const std::optional<qint64>& day1)
{
    if (!day0 || !day1)
        return int(day0.has_value()) - int(day1.has_value());
    return clampToInt(double(*day0 - *day1));
}

// A date cell as a day number, read as every stored due date is read.
std::optional<qint64> dayOf(const QString& text)
{
    const QDate date = conversions::dateFromText(text);
    return date.isValid() ? std::optional<qint64>(date.toJulianDay()) : std::nullopt;
}

// The text compare, from the order the natural sort gives the two texts: the first
// row goes first when its text comes first, and also when the two read the same
// ignoring case.
int compareTexts(const QString& text0, const QString& text1)
{
    QStringList pair{text0, text1};
    DogalSirala(pair, 0, 1, false, 0, 1);
    return natural_sort::textCollator().compare(pair[0], text0) == 0 ? -1 : 1;
}

// The same compare over a whole column, worked out once per distinct text. The
// natural sort of two texts orders them by their collated keys, then (keys equal
// that way) the higher character code first; the first row stays first when the
// keys are the same or the texts read the same ignoring case. So every text gets
// a rank in that order (texts with the same key share one) and a class (texts
// that read the same share one), and a pair of rows compares by these alone.
class TextColumn {
public:
    explicit TextColumn(const QStringList& cells)
    {
        const QStringList distinct = distinctTexts(cells);
        const QCollator collator = natural_sort::textCollator();
        const std::vector<QString> keys = natural_sort::buildKeys(distinct, 0);
        std::vector<int> order(keys.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        // Keys of digits and blanks alone (numbers, cheque and account numbers)
        // collate as their character codes do; others need the collation.
        std::vector<QCollatorSortKey> collated;
        std::function<int(int, int)> collate;
        if (std::all_of(keys.begin(), keys.end(), digitsAndBlanksOnly)) {
            collate = [&](int a, int b) { return QString::compare(keys[size_t(a)], keys[size_t(b)], Qt::CaseSensitive); };
        } else {
            collated.reserve(keys.size());
            for (const QString& key : keys)
                collated.push_back(collator.sortKey(key));
            collate = [&](int a, int b) { return collated[size_t(a)].compare(collated[size_t(b)]); };
        }
        std::sort(order.begin(), order.end(), [&](int a, int b) { return collate(a, b) < 0; });

        // Within each run of keys that collate the same: ranks by character code,
        // higher first, and classes of texts that read the same.
        rank_.assign(keys.size(), 0);
        class_.assign(keys.size(), 0);
        int nextRank = 0;
        int nextClass = 0;
        for (size_t start = 0; start < order.size();) {
            size_t end = start + 1;
            while (end < order.size() && collate(order[start], order[end]) == 0)
                ++end;
            std::sort(order.begin() + qsizetype(start), order.begin() + qsizetype(end), [&](int a, int b) {
                return QString::compare(keys[size_t(a)], keys[size_t(b)], Qt::CaseSensitive) > 0;
            });
            for (size_t i = start; i < end; ++i) {
                const int text = order[i];
                if (i > start && keys[size_t(order[i - 1])] != keys[size_t(text)])
                    ++nextRank;
                rank_[size_t(text)] = nextRank;
                class_[size_t(text)] = nextClass++;
                for (size_t j = start; j < i; ++j) {
                    if (collator.compare(distinct[order[j]], distinct[text]) == 0) {
                        class_[size_t(text)] = class_[size_t(order[j])];
                        --nextClass;
                        break;
                    }
                }
            }
            ++nextRank;
            start = end;
        }
    }

    int operator()(int a, int b) const
    {
        const int textA = rowText_[size_t(a)];
        const int textB = rowText_[size_t(b)];
        if (rank_[size_t(textA)] == rank_[size_t(textB)] || class_[size_t(textA)] == class_[size_t(textB)])
            return -1;
        return rank_[size_t(textA)] < rank_[size_t(textB)] ? -1 : 1;
    }

private:
    static bool digitsAndBlanksOnly(const QString& key)
    {
        return std::all_of(key.begin(), key.end(), [](QChar c) { return c == u' ' || (c >= u'0' && c <= u'9'); });
    }

    // The different texts of the column, each row noting which is its own. An open
    // hash table of positions: no allocation per text.
    QStringList distinctTexts(const QStringList& cells)
    {
        size_t capacity = 16;
        while (capacity < size_t(cells.size()) * 2)
            capacity *= 2;
        const size_t mask = capacity - 1;
        std::vector<int> table(capacity, -1);
        QStringList distinct;
        rowText_.assign(size_t(cells.size()), 0);
        for (qsizetype row = 0; row < cells.size(); ++row) {
            const QString& cell = cells[row];
            size_t slot = qHash(cell, 0) & mask;
            while (table[slot] >= 0 && distinct[table[slot]] != cell)
                slot = (slot + 1) & mask;
            if (table[slot] < 0) {
                table[slot] = int(distinct.size());
                distinct.append(cell);
            }
            rowText_[size_t(row)] = table[slot];
        }
        return distinct;
    }

    std::vector<int> rowText_;
    std::vector<int> rank_;
    std::vector<int> class_;
};

template <class Value, class Read, class Compare>
RowCompare valueCompare(const QStringList& cells, Read read, Compare compare, int direction)
{
    std::vector<Value> values;
    values.reserve(size_t(cells.size()));
    for (const QString& cell : cells)
        values.push_back(read(cell));
    return [values = std::move(values), compare, direction](int a, int b) {
        return direction * compare(values[size_t(a)], values[size_t(b)]);
    };
}

}  // namespace

RowCompare columnCompare(const QStringList& cells, int kind, bool descending)
{
    const int direction = descending ? -1 : 1;
    switch (kind) {
    case kNumber:
        return valueCompare<std::optional<qint64>>(cells, conversions::centsFromText, compareAmounts, direction);
    case kDate:
        return valueCompare<std::optional<qint64>>(cells, dayOf, compareDates, direction);
    default: {
        auto column = std::make_shared<TextColumn>(cells);
        return [column, direction](int a, int b) { return direction * (*column)(a, b); };
    }
    }
}

int SiralamaKarsilastir(const QString& metin0, const QString& metin1, int tur, bool descending)
{
    int result = 0;
    switch (tur) {
    case kNumber:
        result = compareAmounts(conversions::centsFromText(metin0), conversions::centsFromText(metin1));
        break;
    case kDate:
        result = compareDates(dayOf(metin0), dayOf(metin1));
        break;
    default:
        result = compareTexts(metin0, metin1);
        break;
    }
    return descending ? -result : result;
}
