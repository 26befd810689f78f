#include "foundation/listview/TextWidths.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <queue>

#include "foundation/core/rows/RowTable.h"

namespace {

// How many of a column's widest estimates are measured exactly.
constexpr size_t kMeasured = 64;
// The exact widths kept, at most, before they are forgotten.
constexpr qsizetype kKeptExactWidths = 4096;

// The rows of the widest estimates seen so far; the narrowest of them on top.
class WidestEstimates {
public:
    // A cell is kept when its estimate is wider than this: while fewer than
    // kMeasured are kept, any; then one wider than the narrowest kept.
    int floor() const { return heap_.size() < kMeasured ? std::numeric_limits<int>::min() : heap_.top().first; }
    void offer(int width, int row)
    {
        if (heap_.size() < kMeasured) {
            heap_.push({width, row});
        } else if (width > heap_.top().first) {
            heap_.pop();
            heap_.push({width, row});
        }
    }
    std::vector<int> rows()
    {
        std::vector<int> all;
        for (; !heap_.empty(); heap_.pop())
            all.push_back(heap_.top().second);
        return all;
    }

private:
    using Entry = std::pair<int, int>;  // (estimated width, row)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap_;
};

// The byte `byte` in every byte of a word.
template <class Word>
constexpr Word everyByte(quint8 byte)
{
    return Word(~Word(0)) / Word(0xFF) * byte;
}

constexpr quint64 kHighBits = everyByte<quint64>(0x80);

// Leaves the high bit of each byte of `inMarks` set where that byte of `word`
// (no byte of it 0x80 or above) is one of , - . / or a digit, and of `inDigits`
// where it is a digit. No sum carries from one byte into the next.
void markDigitsAndMarks(quint64 word, quint64& inMarks, quint64& inDigits)
{
    const quint64 aboveNine = word + everyByte<quint64>(0x80 - 0x3A);
    inMarks &= (word + everyByte<quint64>(0x80 - 0x2C)) & ~aboveNine;
    inDigits &= (word + everyByte<quint64>(0x80 - 0x30)) & ~aboveNine;
}

// The texts of four bytes or more met in each column of one fitting. A text
// met before in its column adds nothing it did not add then, and a long list
// repeats most of its texts (banks, branches, statuses, holders, dates): telling
// it again costs less than adding up its characters.
class TextsMet {
public:
    explicit TextsMet(size_t columns) : slots_(columns * kSlotsPerColumn), tally_(columns) {}

    // Whether `cell` was met in `column` before; remembers it when not. A text
    // whose slot another took since is met as new. A column whose texts are
    // seldom met again (numbers, mostly) is not looked at any more.
    bool metBefore(size_t column, QByteArrayView cell)
    {
        const qsizetype size = cell.size();
        Tally& tally = tally_[column];
        if (size < 4 || tally.given)
            return false;
        if (++tally.asked == kTrial)
            tally.given = tally.met < kTrial / 4;
        // The first eight bytes and the last eight (of a shorter text the first
        // four and the last four) tell most texts apart.
        quint64 first = 0, last = 0;
        if (size >= 8) {
            std::memcpy(&first, cell.data(), 8);
            std::memcpy(&last, cell.data() + size - 8, 8);
        } else {
            std::memcpy(&first, cell.data(), 4);
            std::memcpy(&last, cell.data() + size - 4, 4);
        }
        const quint64 mixed = (first ^ (last * 0x9E3779B97F4A7C15ULL) ^ quint64(size)) * 0xC2B2AE3D27D4EB4FULL;
        Slot& slot = slots_[column * kSlotsPerColumn + (mixed >> (64 - kSlotBits))];
        if (slot.text.size() == size && slot.first == first && slot.last == last
            && (size <= 16 || slot.text == cell)) {
            ++tally.met;
            return true;
        }
        slot = {cell, first, last};
        return false;
    }

private:
    static constexpr int kSlotBits = 12;
    static constexpr size_t kSlotsPerColumn = size_t(1) << kSlotBits;
    static constexpr int kTrial = 4096;  // texts looked at before a column may be given up
    struct Slot {
        QByteArrayView text;
        quint64 first = 0;
        quint64 last = 0;
    };
    struct Tally {
        int asked = 0;
        int met = 0;
        bool given = false;
    };
    std::vector<Slot> slots_;
    std::vector<Tally> tally_;
};

}  // namespace

void TextWidths::useFont(const QFont& font)
{
    if (measured_ && font == font_)
        return;
    font_ = font;
    measured_ = true;
    characterWidths_.assign(0x10000, -1);
    widestPerByte_ = 0;
    for (char32_t character = 0; character < 0x80; ++character)
        asciiWidths_[character] = characterWidth(character);
    widestDigit_ = *std::max_element(asciiWidths_.begin() + '0', asciiWidths_.begin() + '9' + 1);
    widestDigitOrMark_ = *std::max_element(asciiWidths_.begin() + ',', asciiWidths_.begin() + '9' + 1);
    exactWidths_.clear();
}

int TextWidths::characterWidth(char32_t character)
{
    if (character > 0xFFFF)
        return characterWidth(QChar::highSurrogate(character)) + characterWidth(QChar::lowSurrogate(character));
    int& known = characterWidths_[character];
    if (known < 0) {
        known = QFontMetrics(font_).horizontalAdvance(QChar(char16_t(character)));
        // The bytes the character takes in UTF-8 (a surrogate half: half of four).
        const int bytes = character < 0x80 ? 1 : character < 0x800 || QChar::isSurrogate(character) ? 2 : 3;
        widestPerByte_ = std::max(widestPerByte_, (known + bytes - 1) / bytes);
    }
    return known;
}

int TextWidths::estimatedWidth(QByteArrayView utf8)
{
    int width = 0;
    const auto* at = reinterpret_cast<const uchar*>(utf8.data());
    const auto* end = at + utf8.size();
    while (at < end) {
        // Eight plain ASCII letters at a time: most cells are digits and capitals.
        if (end - at >= 8) {
            quint64 eight;
            std::memcpy(&eight, at, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                width += asciiWidths_[at[0]] + asciiWidths_[at[1]] + asciiWidths_[at[2]] + asciiWidths_[at[3]]
                         + asciiWidths_[at[4]] + asciiWidths_[at[5]] + asciiWidths_[at[6]] + asciiWidths_[at[7]];
                at += 8;
                continue;
            }
        }
        char32_t character = *at;
        if (character < 0x80) {
            width += asciiWidths_[character];
            ++at;
            continue;
        }
        if ((character & 0xE0) == 0xC0 && end - at >= 2) {
            character = ((character & 0x1F) << 6) | (at[1] & 0x3F);
            at += 2;
        } else if ((character & 0xF0) == 0xE0 && end - at >= 3) {
            character = ((character & 0x0F) << 12) | ((at[1] & 0x3F) << 6) | (at[2] & 0x3F);
            at += 3;
        } else if ((character & 0xF8) == 0xF0 && end - at >= 4) {
            character = ((character & 0x07) << 18) | ((at[1] & 0x3F) << 12) | ((at[2] & 0x3F) << 6) | (at[3] & 0x3F);
            at += 4;
        } else {
            character = QChar::ReplacementCharacter;
            ++at;
        }
        const int known = character <= 0xFFFF ? characterWidths_[character] : -1;
        width += known >= 0 ? known : characterWidth(std::min<char32_t>(character, 0x10FFFF));
    }
    return width;
}

int TextWidths::digitCellBound(QByteArrayView cell) const
{
    const char* at = cell.data();
    const qsizetype size = cell.size();
    quint64 seen = 0;
    quint64 inMarks = kHighBits;
    quint64 inDigits = kHighBits;
    if (size >= 8) {
        // Eight bytes at a time, the last eight ending with the cell.
        for (qsizetype offset = 0; offset < size; offset += 8) {
            quint64 word;
            std::memcpy(&word, at + std::min(offset, size - 8), 8);
            seen |= word;
            markDigitsAndMarks(word, inMarks, inDigits);
            if ((seen & kHighBits) != 0 || inMarks != kHighBits)
                return -1;
        }
    } else if (size >= 4) {
        // The first four bytes and the last four, in one word.
        quint32 first, last;
        std::memcpy(&first, at, 4);
        std::memcpy(&last, at + size - 4, 4);
        const quint64 word = first | quint64(last) << 32;
        seen = word;
        markDigitsAndMarks(word, inMarks, inDigits);
    } else {
        return -1;
    }
    if ((seen & kHighBits) != 0 || inMarks != kHighBits)
        return -1;
    return int(size) * (inDigits == kHighBits ? widestDigit_ : widestDigitOrMark_);
}

int TextWidths::exactWidth(const QString& text)
{
    if (const auto known = exactWidths_.constFind(text); known != exactWidths_.cend())
        return *known;
    if (exactWidths_.size() > kKeptExactWidths)
        exactWidths_.clear();
    const int width = QFontMetrics(font_).horizontalAdvance(text);
    exactWidths_.insert(text, width);
    return width;
}

std::vector<int> TextWidths::widest(const RowTable& rows, const std::vector<int>& columns, const QStringList& alsoFit)
{
    // Row by row: a row's cells lie together. Most cells of a long list cannot
    // be wider than the narrowest of their column's kept estimates, and are
    // passed over without adding up their characters: a cell is no wider than
    // its bytes times the most a byte has added to a width; a cell of digits
    // and marks no wider than its bytes times the widest of those; a text met
    // before adds nothing new. (A character never seen before, wider per byte
    // than every letter and digit, could be passed over; no text of a cheque
    // has one.)
    const size_t count = columns.size();
    std::vector<WidestEstimates> estimates(count);
    std::vector<int> floors(count, std::numeric_limits<int>::min());
    TextsMet met(count);
    for (int row = 0; row < rows.size(); ++row) {
        for (size_t i = 0; i < count; ++i) {
            const QByteArrayView cell = rows.utf8(row, columns[i]);
            const int floor = floors[i];
            if (int(cell.size()) * widestPerByte_ <= floor || met.metBefore(i, cell))
                continue;
            const int digitBound = digitCellBound(cell);
            if (digitBound >= 0 && digitBound <= floor)
                continue;
            const int width = estimatedWidth(cell);
            if (width > floor) {
                estimates[i].offer(width, row);
                floors[i] = estimates[i].floor();
            }
        }
    }
    std::vector<int> widths(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        int width = exactWidth(alsoFit.value(qsizetype(i)));
        for (const int row : estimates[i].rows())
            width = std::max(width, exactWidth(rows.text(row, columns[i])));
        widths[i] = width;
    }
    return widths;
}
