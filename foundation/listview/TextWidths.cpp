#include "foundation/listview/TextWidths.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstring>
#include <functional>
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

}  // namespace

void TextWidths::useFont(const QFont& font)
{
    if (measured_ && font == font_)
        return;
    font_ = font;
    measured_ = true;
    characterWidths_.assign(0x10000, -1);
    for (char32_t character = 0; character < 0x80; ++character)
        asciiWidths_[character] = characterWidth(character);
    exactWidths_.clear();
}

int TextWidths::characterWidth(char32_t character)
{
    if (character > 0xFFFF)
        return characterWidth(QChar::highSurrogate(character)) + characterWidth(QChar::lowSurrogate(character));
    int& known = characterWidths_[character];
    if (known < 0)
        known = QFontMetrics(font_).horizontalAdvance(QChar(char16_t(character)));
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
    // Row by row: a row's cells lie together.
    std::vector<WidestEstimates> estimates(columns.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (size_t i = 0; i < columns.size(); ++i)
            estimates[i].offer(estimatedWidth(rows.utf8(row, columns[i])), row);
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
