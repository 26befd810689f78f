#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "report/CompiledTemplate.h"

// How tall a printed band (a row) is, and how one taller than a page is cut
// into pieces, one a page. Heights are millimetres.
namespace report_layout {

// Room is compared with this much to spare: heights summed from many lines
// must not send a band to the next page by a rounding error.
inline constexpr double kTolerance = 1e-6;

// A stretching band grows to its tallest wrapped text; any other keeps its height.
double stretchedHeight(const Band& band, const std::vector<QString>& texts);

// Whether a row of `height` is cut into pieces rather than placed whole: only
// a stretching band taller than a page's room for the body is.
bool printsInPieces(const Band& band, double height, const Section& section);

// The pieces of a row: memo by memo, line by line, a line that does not fit
// goes whole to the next piece.
class RowPieces {
public:
    // `texts` are the row's, one a memo; `firstRoom` is the room on the page
    // the row starts on, `room` that on each page after it.
    RowPieces(const Band& band, const std::vector<QString>& texts, double firstRoom, double room);

    // The room each piece takes on its page, from the first.
    const std::vector<double>& heights() const { return heights_; }

    // Cuts a placed text of the row to the memo's lines that fall into this
    // piece, moved to the piece's top.
    void cutToPiece(PlacedText& text, size_t memo, int piece) const;

private:
    std::vector<double> heights_;
    // For each memo, for each piece, the lines [first, end) it shows there.
    std::vector<std::vector<std::pair<int, int>>> memoLines_;
    std::vector<std::vector<TextMeasurer::Line>> lines_;
};

}  // namespace report_layout
