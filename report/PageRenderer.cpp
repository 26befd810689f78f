#include "PageRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

#include <map>

#include "ReportError.h"

namespace page_renderer {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The frame lines of a page, one path a line width: a PDF page then holds a
// handful of strokes instead of four for every cell. Frames lie on the cells'
// edges and texts inside their padding, so drawing them last covers nothing.
class Frames {
public:
    void add(const QRectF& box, const report_layout::PlacedText& text)
    {
        using namespace report_layout;
        if (!text.frame)
            return;
        QPainterPath& path = paths_[text.frameWidth];
        const auto line = [&](QPointF from, QPointF to) {
            path.moveTo(from);
            path.lineTo(to);
        };
        if (text.frame & FrameLeft)
            line(box.topLeft(), box.bottomLeft());
        if (text.frame & FrameTop)
            line(box.topLeft(), box.topRight());
        if (text.frame & FrameRight)
            line(box.topRight(), box.bottomRight());
        if (text.frame & FrameBottom)
            line(box.bottomLeft(), box.bottomRight());
    }

    void draw(QPainter& painter, double scale) const
    {
        for (const auto& [width, path] : paths_) {
            QPen pen(Qt::black);
            pen.setWidthF(width * scale);
            pen.setCapStyle(Qt::SquareCap);
            painter.strokePath(path, pen);
        }
    }

private:
    std::map<double, QPainterPath> paths_;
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

void paint(QPainter& painter, const report_layout::Page& page)
{
    paintWith(painter, page, painter.device()->logicalDpiX());
}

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
    bool complete = false;
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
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
        QFile::remove(path);
        return false;
    }
    if (QFileInfo(path).size() == 0)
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
