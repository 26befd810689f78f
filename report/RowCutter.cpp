#include "report/RowCutter.h"

namespace report_layout {

double stretchedHeight(const Band& band, const std::vector<QString>& texts)
{
    double height = band.height;
    if (!band.stretch)
        return height;
    for (size_t i = 0; i < band.memos.size(); ++i) {
        const Memo& memo = band.memos[i];
        if (memo.design.wordWrap && !texts[i].isEmpty())
            height = qMax(height, memo.design.box.top() + memo.measurer->height(texts[i]));
    }
    return height;
}

bool printsInPieces(const Band& band, double height, const Section& section)
{
    return band.stretch && height > section.freshRoom + kTolerance;
}

RowPieces::RowPieces(const Band& band, const std::vector<QString>& texts, double firstRoom, double room)
{
    size_t pieceCount = 1;
    std::vector<double> lastUsed(band.memos.size(), 0);
    for (size_t m = 0; m < band.memos.size(); ++m) {
        const Memo& memo = band.memos[m];
        lines_.push_back(texts[m].isEmpty() ? std::vector<TextMeasurer::Line>{} : memo.measurer->lines(texts[m]));
        std::vector<std::pair<int, int>> ranges{{0, 0}};
        double used = 0;
        for (int i = 0; i < int(lines_[m].size()); ++i) {
            const double height = lines_[m][size_t(i)].height / kReferencePixelsPerMm;
            const size_t piece = ranges.size() - 1;
            const double top = piece == 0 ? memo.design.box.top() : 0;
            const double space = (piece == 0 ? firstRoom : room) - top - 2 * kPaddingY;
            const bool empty = ranges.back().first == ranges.back().second;
            // A line taller than a whole page still goes somewhere.
            if (used + height > space + kTolerance && (!empty || piece == 0)) {
                ranges.push_back({i, i});
                used = 0;
            }
            ranges.back().second = i + 1;
            used += height;
        }
        lastUsed[m] = used + 2 * kPaddingY + (ranges.size() == 1 ? memo.design.box.top() : 0);
        pieceCount = qMax(pieceCount, ranges.size());
        memoLines_.push_back(std::move(ranges));
    }
    double last = band.height;
    for (size_t m = 0; m < band.memos.size(); ++m) {
        if (memoLines_[m].size() == pieceCount)
            last = qMax(last, lastUsed[m]);
    }
    for (size_t k = 0; k + 1 < pieceCount; ++k)
        heights_.push_back(k == 0 ? firstRoom : room);
    heights_.push_back(last);
}

void RowPieces::cutToPiece(PlacedText& text, size_t memo, int piece) const
{
    const auto& ranges = memoLines_[memo];
    const std::vector<TextMeasurer::Line>& lines = lines_[memo];
    QString shown;
    if (size_t(piece) < ranges.size() && ranges[size_t(piece)].first < ranges[size_t(piece)].second) {
        const TextMeasurer::Line& first = lines[size_t(ranges[size_t(piece)].first)];
        const TextMeasurer::Line& last = lines[size_t(ranges[size_t(piece)].second - 1)];
        shown = text.text.mid(first.start, last.start + last.length - first.start);
        if (shown.endsWith(QChar::LineSeparator))
            shown.chop(1);
    }
    text.text = shown;
    if (piece > 0)
        text.box.moveTop(0);
    // The text reads on from the top of each piece.
    text.alignment = (text.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
}

}  // namespace report_layout
