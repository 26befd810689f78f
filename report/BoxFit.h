#pragma once

#include <QHash>
#include <QString>
#include <QTextOption>
#include <memory>

#include "report/Layout.h"

namespace report_layout {

class TextMeasurer;

// How a memo of a band that keeps its height prints a text. A text that shows
// whole in the memo's own font prints as designed; one that would be cut at
// the frame prints in the largest smaller font that shows it whole inside the
// padding, wrapped where the memo wraps. The box never grows, so neighbouring
// memos keep their room. Each text is decided once: these bands print the
// same texts on every page.
class BoxFit {
public:
    struct Fit {
        double fontSize = 0;
        bool whole = false;  // shows whole in the box: drawing needs no clip
    };

    // The measurer is the memo's own, shared with memos of its font and width.
    BoxFit(const PlacedText& design, std::shared_ptr<TextMeasurer> measurer);

    Fit of(const QString& text);

private:
    static constexpr int kMostRemembered = 4096;

    Fit largestWhole(const QString& text) const;
    bool showsWhole(const QString& text, double fontSize, double slack) const;

    PlacedText design_;
    std::shared_ptr<TextMeasurer> measurer_;
    QTextOption option_;
    double width_;
    double height_;
    double designSlack_;
    QHash<QString, Fit> fits_;
};

}  // namespace report_layout
