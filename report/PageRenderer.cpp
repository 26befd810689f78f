#include "report/PageRenderer.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "report/ReportError.h"

namespace page_renderer {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The frame lines of a page. Neighbouring cells share their edges and a
// table's rows line up, so the lines are joined where they meet or overlap:
// a PDF page then holds a few dozen strokes instead of four for every cell.
// Frames lie on the cells' edges and texts inside their padding, so drawing
// them last covers nothing.
class Frames {
public:
    void add(const QRectF& box, const report_layout::PlacedText& text)
    {
        using namespace report_layout;
        if (!text.frame)
            return;
        Lines& lines = byWidth_[text.frameWidth];
        if (text.frame & FrameLeft)
            lines.vertical.push_back(segment(box.left(), box.top(), box.bottom()));
        if (text.frame & FrameRight)
            lines.vertical.push_back(segment(box.right(), box.top(), box.bottom()));
        if (text.frame & FrameTop)
            lines.horizontal.push_back(segment(box.top(), box.left(), box.right()));
        if (text.frame & FrameBottom)
            lines.horizontal.push_back(segment(box.bottom(), box.left(), box.right()));
    }

    void draw(QPainter& painter, double scale)
    {
        for (auto& [width, lines] : byWidth_) {
            QPainterPath path;
            for (const Segment& s : joined(lines.horizontal)) {
                path.moveTo(s.from, s.across);
                path.lineTo(s.to, s.across);
            }
            for (const Segment& s : joined(lines.vertical)) {
                path.moveTo(s.across, s.from);
                path.lineTo(s.across, s.to);
            }
            QPen pen(Qt::black);
            pen.setWidthF(width * scale);
            pen.setCapStyle(Qt::SquareCap);
            painter.strokePath(path, pen);
        }
    }

private:
    // A line along one axis: where it lies across that axis (and that place
    // rounded, so that lines a rounding error apart are one line), and its ends.
    struct Segment {
        double across;
        qint64 line;
        double from;
        double to;
    };
    struct Lines {
        std::vector<Segment> horizontal;
        std::vector<Segment> vertical;
    };
    static constexpr double kSame = 1e-3;

    static Segment segment(double across, double from, double to)
    {
        return {across, std::llround(across / kSame), from, to};
    }

    static std::vector<Segment> joined(std::vector<Segment>& segments)
    {
        std::sort(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
            return a.line != b.line ? a.line < b.line : a.from < b.from;
        });
        std::vector<Segment> result;
        for (const Segment& s : segments) {
            if (!result.empty() && result.back().line == s.line && s.from <= result.back().to + kSame)
                result.back().to = qMax(result.back().to, s.to);
            else
                result.push_back(s);
        }
        return result;
    }

    std::map<double, Lines> byWidth_;
};

// Sets the painter's font only when it changes: each change is written to a PDF page.
class FontKeeper {
public:
    void use(QPainter& painter, const report_layout::PlacedText& text)
    {
        if (set_ && text.fontName == name_ && text.fontSize == size_ && text.bold == bold_ && text.italic == italic_)
            return;
        painter.setFont(report_layout::fontOf(text));
        set_ = true;
        name_ = text.fontName;
        size_ = text.fontSize;
        bold_ = text.bold;
        italic_ = text.italic;
    }

private:
    bool set_ = false;
    QString name_;
    double size_ = 0;
    bool bold_ = false;
    bool italic_ = false;
};

void paintWith(QPainter& painter, const report_layout::Page& page, double dpi)
{
    using report_layout::kReferencePixelsPerMm;
    painter.save();
    painter.scale(dpi / report_layout::kReferenceDpi, dpi / report_layout::kReferenceDpi);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Frames frames;
    FontKeeper font;
    for (const report_layout::PlacedText& text : page.texts) {
        const QRectF box(text.box.left() * kReferencePixelsPerMm, text.box.top() * kReferencePixelsPerMm,
                         text.box.width() * kReferencePixelsPerMm, text.box.height() * kReferencePixelsPerMm);
        if (text.fill.isValid())
            painter.fillRect(box, text.fill);
        if (!text.text.isEmpty()) {
            font.use(painter, text);
            painter.setPen(text.color);
            const QRectF inner = box.adjusted(report_layout::kPaddingX * kReferencePixelsPerMm,
                                              report_layout::kPaddingY * kReferencePixelsPerMm,
                                              -report_layout::kPaddingX * kReferencePixelsPerMm,
                                              -report_layout::kPaddingY * kReferencePixelsPerMm);
            // A clip costs a saved state and a path on every PDF page: only texts
            // that may run past their frame get one.
            if (text.fits) {
                painter.drawText(inner, text.text, report_layout::textOptionOf(text));
            } else {
                painter.save();
                painter.setClipRect(box);
                painter.drawText(inner, text.text, report_layout::textOptionOf(text));
                painter.restore();
            }
        }
        frames.add(box, text);
    }
    frames.draw(painter, kReferencePixelsPerMm);
    painter.restore();
}

}  // namespace

QImage image(const report_layout::Page& page, double dpi)
{
    const QSize size(qMax(1, int(page.paperSize.width() / kMillimetresPerInch * dpi)),
                     qMax(1, int(page.paperSize.height() / kMillimetresPerInch * dpi)));
    QImage picture(size, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(dpi / kMillimetresPerInch * 1000));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paintWith(painter, page, dpi);
    return picture;
}

QPageLayout pageLayout(const report_layout::Page& page)
{
    const QSizeF size = page.paperSize;
    const bool landscape = size.width() > size.height();
    const QPageSize paper(landscape ? size.transposed() : size, QPageSize::Millimeter);
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

namespace {

// Draws pages [first, last] one after another on a device that has begun.
template <class Device>
bool paintPages(report_layout::Pagination& pages, Device& device, QPainter& painter, int first, int last,
                const Progress& progress)
{
    for (int index = first; index <= last; ++index) {
        const report_layout::Page page = pages.page(index);
        if (index > first) {
            device.setPageLayout(pageLayout(page));
            device.newPage();
        }
        paintWith(painter, page, device.resolution());
        if (progress && !progress(index - first + 1, last - first + 1))
            return false;
    }
    return true;
}

}  // namespace

bool writePdf(report_layout::Pagination& pages, const QString& path, const Progress& progress)
{
    pages.layOutAll();
    // The pages go to a file beside the target that takes its place only once
    // the PDF is whole: a stop or a failure leaves an earlier file as it was.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("PDF DOSYASI YAZILAMADI: ") + path);
    bool complete = false;
    {
        QPdfWriter writer(&target);
        // At the layout's own resolution the page needs no scaling of its own.
        writer.setResolution(int(report_layout::kReferenceDpi));
        writer.setCreator(QStringLiteral("Doravist"));
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setPageLayout(pageLayout(pages.page(0)));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("PDF DOSYASI YAZILAMADI: ") + path);
        complete = paintPages(pages, writer, painter, 0, pages.pageCount() - 1, progress);
        painter.end();
    }
    if (!complete) {
        target.cancelWriting();
        return false;
    }
    if (target.size() == 0 || !target.commit())
        throw ReportError(QStringLiteral("PDF DOSYASI YAZILAMADI: ") + path);
    return true;
}

bool print(report_layout::Pagination& pages, QPrinter& printer, const Progress& progress)
{
    pages.layOutAll();
    const int pageCount = pages.pageCount();
    int first = 1;
    int last = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qBound(1, printer.fromPage(), pageCount);
        last = qBound(first, printer.toPage() > 0 ? printer.toPage() : pageCount, pageCount);
    }
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(pages.page(first - 1)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("YAZICI KULLANILAMIYOR."));
    const bool complete = paintPages(pages, printer, painter, first - 1, last - 1, progress);
    if (!complete)
        printer.abort();
    painter.end();
    return complete;
}

}  // namespace page_renderer
