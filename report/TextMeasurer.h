#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QTextOption>
#include <array>
#include <vector>

#include "report/Layout.h"

namespace report_layout {

// Breaks texts of one memo into lines exactly as the renderers break them,
// and remembers heights: a statement repeats its banks, branches and holders
// on every page, and most values fit on one line.
class TextMeasurer {
public:
    // One line of a wrapped text: where it starts in the text, how long it is
    // and how tall, in reference pixels.
    struct Line {
        int start = 0;
        int length = 0;
        double height = 0;
    };

    explicit TextMeasurer(const PlacedText& design);

    // Height in millimetres that the text needs inside its box.
    double height(const QString& text);

    std::vector<Line> lines(const QString& text) const;

    // Summed advances well inside the line: no breaking can happen, so the
    // text is one line of lineHeight(). Near the edge, or with any letter
    // outside the font, the full layout decides.
    bool fitsOnOneLine(const QString& text);

    // Reference pixels; negative when the font's lines are not of one height.
    double lineHeight() const { return oneLine_; }

private:
    static constexpr int kMostRemembered = 20000;
    // Letters the fast measure knows: Latin, Turkish included. Anything else
    // (marks, other scripts, fallback fonts) is laid out in full.
    static constexpr char16_t kLastSimple = 0x024F;
    static constexpr float kUnknown = -1;
    static constexpr float kNotSimple = -2;

    static double toMillimetres(double pixels) { return pixels / kReferencePixelsPerMm + 2 * kPaddingY; }

    QFont font_;
    QFontMetricsF metrics_;
    QTextOption option_;
    double width_;
    double oneLine_ = -1;
    std::array<float, kLastSimple + 1> advances_;
    QHash<QString, double> heights_;
};

}  // namespace report_layout
