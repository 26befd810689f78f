#pragma once

#include <QColor>
#include <QFont>
#include <QTextOption>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

class Report;

namespace report_data {
class DataSets;
}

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
    double fontSize = 9;   // points; below the memo's own where that keeps a text whole in a box that cannot grow
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    QColor fill;           // invalid: no background
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    quint8 frame = 0;      // FrameSide bits
    double frameWidth = 0.2;
    // Laid out to hold its whole text: drawing needs no clip at the frame.
    bool fits = false;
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

// Stands for the page count on pages drawn before the last page is known.
inline const QString kPageCountPending = QStringLiteral("…");

// A report laid out a part at a time, so that its first page is ready at
// once. What it keeps grows with the report: every value it prints of every
// row read so far (all rows once it is laid out to its end), end to end in
// one buffer; a small record for each band printed and for each page; and a
// bounded number of measured texts. A page's texts are not kept: they are
// made again from these whenever the page is asked for.
class Pagination {
public:
    // Raises ReportError when the report has nothing to print or its data
    // cannot be read.
    Pagination(const Report& report, std::unique_ptr<report_data::DataSets> data);
    ~Pagination();
    Pagination(const Pagination&) = delete;
    Pagination& operator=(const Pagination&) = delete;

    // Lays out about `rows` more data rows (at least the rest of the current
    // band); true once the whole report is laid out. Raises ReportError when
    // the data cannot be read.
    bool layOutMore(int rows);
    // Lays out the whole report.
    void layOutAll();
    // Reads every row still unread and lets go of the database, so that the
    // program can write its next statement while these pages wait.
    void readAllRows();
    bool finished() const;

    // Pages laid out so far (all of them once finished).
    int pageCount() const;
    // Data rows laid out so far, and in all. The rows in all are counted when
    // first asked (raising ReportError when they cannot be), so that opening a
    // long report does not wait for the count.
    qint64 rowsDone() const;
    qint64 rowsTotal() const;

    // The page's texts, from 0. Until the report is finished its page count
    // reads kPageCountPending.
    Page page(int index) const;
    QSizeF paperSize(int index) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The whole report laid out into pages held in memory (small reports, tests).
Document layOutAll(Pagination& pagination);

}  // namespace report_layout
