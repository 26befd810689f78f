#include "report/TextMeasurer.h"

#include <QTextLayout>

namespace report_layout {

TextMeasurer::TextMeasurer(const PlacedText& design)
    : font_(fontOf(design)), metrics_(font_), option_(textOptionOf(design)),
      width_(qMax(1.0, (design.box.width() - 2 * kPaddingX) * kReferencePixelsPerMm))
{
    advances_.fill(kUnknown);
    const std::vector<Line> sample = lines(QStringLiteral("Ag"));
    oneLine_ = sample.size() == 1 ? sample.front().height : -1;
}

double TextMeasurer::height(const QString& text)
{
    if (fitsOnOneLine(text))
        return toMillimetres(oneLine_);
    const auto found = heights_.constFind(text);
    if (found != heights_.cend())
        return *found;
    double pixels = 0;
    for (const Line& line : lines(text))
        pixels += line.height;
    if (heights_.size() >= kMostRemembered)
        heights_.clear();
    return *heights_.insert(text, toMillimetres(pixels));
}

std::vector<TextMeasurer::Line> TextMeasurer::lines(const QString& text) const
{
    std::vector<Line> result;
    QTextLayout layout(text, font_);
    layout.setTextOption(option_);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width_);
        result.push_back({line.textStart(), line.textLength(), line.height()});
    }
    layout.endLayout();
    return result;
}

bool TextMeasurer::fitsOnOneLine(const QString& text)
{
    if (oneLine_ < 0 || text.size() > 200)
        return false;
    double width = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code > kLastSimple)
            return false;
        float& advance = advances_[code];
        if (advance == kUnknown)
            advance = metrics_.inFont(c) ? float(metrics_.horizontalAdvance(c)) : kNotSimple;
        if (advance == kNotSimple)
            return false;
        width += advance;
    }
    return width <= width_ * 0.97;
}

}  // namespace report_layout
