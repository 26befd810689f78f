#include "foundation/core/sort/DogalSirala.h"

#include <algorithm>
#include <tuple>

namespace {

// What the key building learns of one text.
struct TextRecord {
    int dot = 0;     // 1-based position of the extension's dot, or length + 1
    int runs = 0;    // digit runs of the name part
    int tokens = 0;  // digit runs plus the non-digit characters not right after a run
    int longestRun = 0;
    int extensionLength = 0;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

TextRecord recordOf(const QString& text)
{
    TextRecord record;
    const int length = int(text.size());
    int separator = int(text.lastIndexOf(u'\\')) + 1;
    if (separator == 0)
        separator = int(text.lastIndexOf(u'/')) + 1;
    record.dot = int(text.lastIndexOf(u'.')) + 1;
    if (record.dot == 0 || record.dot < separator)
        record.dot = length + 1;
    const int nameEnd = record.dot - 1;  // the name part is [0, nameEnd)
    for (int i = 0; i < nameEnd;) {
        if (!isDigit(text[i])) {
            ++record.tokens;
            ++i;
            continue;
        }
        const int start = i;
        while (i < nameEnd && isDigit(text[i]))
            ++i;
        ++record.runs;
        record.longestRun = std::max(record.longestRun, i - start);
        ++record.tokens;
        ++i;  // the character that ended the run is passed over uncounted
    }
    if (record.dot < length)
        record.extensionLength = length - record.dot;
    return record;
}

// The name part with every digit run widened with leading zeros to runWidth.
void appendPaddedName(QString& key, const QString& text, const TextRecord& record, int runWidth)
{
    const int nameEnd = record.dot - 1;
    for (int i = 0; i < nameEnd;) {
        if (!isDigit(text[i])) {
            key += text[i++];
            continue;
        }
        const int start = i;
        while (i < nameEnd && isDigit(text[i]))
            ++i;
        for (int zero = i - start; zero < runWidth; ++zero)
            key.append(u'0');
        key.append(QStringView(text).mid(start, i - start));
    }
}

void appendBlanks(QString& key, qsizetype upTo)
{
    while (key.size() < upTo)
        key.append(u' ');
}

// Compare modes of the passes.
enum { kExact = 0, kText = 1 };
int KarsilastirmaKipi = kExact;
int SiralamaYonu = 1;
int VarsayilanYon = 0;

int varsayilanYon()
{
    if (VarsayilanYon == 0)
        VarsayilanYon = 1;
    return VarsayilanYon;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Compares two keys in the current mode: -1, 0 or +1.
struct KeyCompare {
    const std::vector<QString>& keys;
    const std::vector<QCollatorSortKey>& collated;
    int base;  // the array index of keys[0]

    int operator()(int a, int b) const
    {
        if (KarsilastirmaKipi == kExact)
            return sign(QString::compare(keys[size_t(a - base)], keys[size_t(b - base)], Qt::CaseSensitive));
        return sign(collated[size_t(a - base)].compare(collated[size_t(b - base)]));
    }
    // a belongs before b when comparing b with a gives the direction.
    bool before(int a, int b) const { return (*this)(b, a) == SiralamaYonu; }
};

// The pre-pass: an in-place partition sort that moves entries equal to the pivot
// without keeping their order.
void OnSirala(const KeyCompare& compare, std::vector<int>& index, int low, int high)
{
    std::vector<std::pair<int, int>> pending;
    pending.reserve(size_t((high - low) / 8 + 16));
    int lo = low;
    int hi = high;
    for (;;) {
        const int mid = lo + (hi - lo) / 2;
        const int pivot = index[size_t(mid)];
        index[size_t(mid)] = index[size_t(hi)];
        int i = lo;
        int j = hi;  // the hole
        while (j > i) {
            if (compare.before(index[size_t(i)], pivot)) {
                ++i;
                continue;
            }
            index[size_t(j)] = index[size_t(i)];  // the hole moves to i
            do
                --j;
            while (j > i && compare.before(pivot, index[size_t(j)]));
            if (j > i) {
                index[size_t(i)] = index[size_t(j)];  // the hole moves back to j
                ++i;
            }
        }
        index[size_t(i)] = pivot;
        const bool leftSorts = i - 1 - lo >= 1;
        const bool rightSorts = hi - (i + 1) >= 1;
        if (leftSorts && rightSorts) {
            pending.emplace_back(i + 1, hi);
            hi = i - 1;
        } else if (leftSorts) {
            hi = i - 1;
        } else if (rightSorts) {
            lo = i + 1;
        } else if (!pending.empty()) {
            std::tie(lo, hi) = pending.back();
            pending.pop_back();
        } else {
            return;
        }
    }
}

// The main pass: keeps entries that compare equal in the order the pre-pass left.
void mainPass(const KeyCompare& compare, std::vector<int>& index)
{
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return compare.before(a, b); });
}

}  // namespace

namespace natural_sort {

QCollator textCollator()
{
    QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

std::vector<QString> buildKeys(const QStringList& texts, int keyMode)
{
    std::vector<TextRecord> records;
    records.reserve(size_t(texts.size()));
    int longestRun = 0;
    int longestExtension = 0;
    for (const QString& text : texts) {
        records.push_back(recordOf(text));
        longestRun = std::max(longestRun, records.back().longestRun);
        longestExtension = std::max(longestExtension, records.back().extensionLength);
    }
    const int runWidth = longestRun + 1;
    const int extensionWidth = longestExtension + 1;
    int nameWidth = 0;
    if (keyMode == 1) {
        for (const TextRecord& record : records)
            nameWidth = std::max(nameWidth, record.runs * runWidth + record.tokens);
        ++nameWidth;
    }

    std::vector<QString> keys(records.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i];
        const TextRecord& record = records[size_t(i)];
        const QStringView extension = QStringView(text).mid(std::min<qsizetype>(record.dot, text.size()));
        QString& key = keys[size_t(i)];
        key.reserve(extensionWidth + record.dot + record.runs * runWidth + nameWidth);
        if (keyMode == 0) {
            key.append(extension);
            appendBlanks(key, extensionWidth);
            appendPaddedName(key, text, record, runWidth);
        } else if (keyMode == 1) {
            appendPaddedName(key, text, record, runWidth);
            appendBlanks(key, nameWidth);
            key.append(extension);
        } else {
            appendPaddedName(key, text, record, runWidth);
        }
    }
    return keys;
}

}  // namespace natural_sort

void DogalSirala(QStringList& texts, int low, int high, bool prePassAscending, int keyMode, int mainDirection)
{
    low = std::max(low, 0);
    high = std::min(high, int(texts.size()) - 1);
    if (high - low < 1)
        return;
    if (mainDirection == 0)
        mainDirection = varsayilanYon();
    const int savedMode = KarsilastirmaKipi;

    const QStringList range = texts.mid(low, high - low + 1);
    const std::vector<QString> keys = natural_sort::buildKeys(range, keyMode);
    const QCollator collator = natural_sort::textCollator();
    std::vector<QCollatorSortKey> collated;
    collated.reserve(keys.size());
    for (const QString& key : keys)
        collated.push_back(collator.sortKey(key));
    const KeyCompare compare{keys, collated, low};

    std::vector<int> index(size_t(high - low + 1));
    for (int i = low; i <= high; ++i)
        index[size_t(i - low)] = i;

    SiralamaYonu = prePassAscending ? 1 : -1;
    KarsilastirmaKipi = kExact;
    OnSirala(compare, index, 0, high - low);  // positions within the index array

    SiralamaYonu = mainDirection;
    KarsilastirmaKipi = kText;
    mainPass(compare, index);

    for (int i = low; i <= high; ++i)
        texts[i] = range[index[size_t(i - low)] - low];
    KarsilastirmaKipi = savedMode;
}
