#pragma once

#include <QColor>
#include <QFont>
#include <QTextOption>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "ReportData.h"

class Report;

// A report laid out into pages: every memo of every printed band becomes a
// placed text with its evaluated content. Positions are millimetres from the
// paper's top left corner. The preview, the printer and the PDF export draw
// this model; tests read it.
namespace report_layout {

enum FrameSide : quint8 { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8 };

struct PlacedText {
    QString source;        // the memo it came from
    QRectF box;
    QString text;
    QString fontName;
    double fontSize = 9;   // points
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    QColor fill;           // invalid: no background
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    quint8 frame = 0;      // FrameSide bits
    double frameWidth = 0.2;
};

struct Page {
    QSizeF paperSize;
    QList<PlacedText> texts;
};

struct Document {
    QList<Page> pages;

    // The texts a memo printed, page after page, top to bottom.
    QStringList textsOf(const QString& memoName) const;
};

// Inner space between a memo's frame and its text.
inline constexpr double kPaddingX = 0.8;
inline constexpr double kPaddingY = 0.3;

// Texts are laid out and drawn at one resolution, whatever the device: fonts
// are sized in its pixels and renderers scale the drawing to their device, so
// a line breaks in the same place on screen, paper and PDF.
inline constexpr double kReferenceDpi = 720;
inline constexpr double kReferencePixelsPerMm = kReferenceDpi / 25.4;

// The font (sized for kReferenceDpi) and text option every renderer draws a placed text with.
QFont fontOf(const PlacedText& text);
QTextOption textOptionOf(const PlacedText& text);

// Raises ReportError when the report has nothing to print.
Document layOut(const Report& report, const report_data::Tables& tables);

}  // namespace report_layout
