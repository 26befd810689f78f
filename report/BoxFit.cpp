#include "report/BoxFit.h"

#include <QTextLayout>
#include <cmath>

#include "report/TextMeasurer.h"

namespace report_layout {

namespace {

// Font sizes go in whole pixels of the reference resolution, as fonts are made.
double pointsOf(int pixels)
{
    return pixels * 72.0 / kReferenceDpi;
}

}  // namespace

BoxFit::BoxFit(const PlacedText& design, std::shared_ptr<TextMeasurer> measurer)
    : design_(design), measurer_(std::move(measurer)), option_(textOptionOf(design)),
      width_(qMax(1.0, (design.box.width() - 2 * kPaddingX) * kReferencePixelsPerMm)),
      height_((design.box.height() - 2 * kPaddingY) * kReferencePixelsPerMm),
      // Drawing is clipped at the frame, not at the padding: a line that
      // runs into the padding on the side it grows to shows whole already.
      designSlack_(kPaddingX * kReferencePixelsPerMm * ((design.alignment & Qt::AlignHCenter) ? 2 : 1))
{
}

BoxFit::Fit BoxFit::of(const QString& text)
{
    const Fit asDesigned{design_.fontSize, true};
    if (text.isEmpty())
        return asDesigned;
    // Most texts are short: their one line fits at a glance.
    if (measurer_->fitsOnOneLine(text) && measurer_->lineHeight() <= height_)
        return asDesigned;
    const auto found = fits_.constFind(text);
    if (found != fits_.cend())
        return *found;
    Fit fit{design_.fontSize, showsWhole(text, design_.fontSize, designSlack_)};
    if (!fit.whole)
        fit = largestWhole(text);
    if (fits_.size() >= kMostRemembered)
        fits_.clear();
    return *fits_.insert(text, fit);
}

// Searches the pixel sizes below the memo's own; a text too long even for
// the smallest is printed in it and clipped.
BoxFit::Fit BoxFit::largestWhole(const QString& text) const
{
    int fitting = 0;
    int tooLarge = int(std::lround(design_.fontSize * kReferenceDpi / 72));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (showsWhole(text, pointsOf(middle), 0) ? fitting : tooLarge) = middle;
    }
    return fitting > 0 ? Fit{pointsOf(fitting), true} : Fit{pointsOf(1), false};
}

// Whether every line is at most `slack` wider than the room inside the
// padding and all lines together are no taller than it.
bool BoxFit::showsWhole(const QString& text, double fontSize, double slack) const
{
    PlacedText sized = design_;
    sized.fontSize = fontSize;
    QTextLayout layout(text, fontOf(sized));
    layout.setTextOption(option_);
    double height = 0;
    bool whole = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); whole && line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width_);
        height += line.height();
        whole = line.naturalTextWidth() <= width_ + slack && height <= height_;
    }
    layout.endLayout();
    return whole;
}

}  // namespace report_layout
