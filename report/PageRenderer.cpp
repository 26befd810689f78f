#include "PageRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "ReportError.h"

namespace page_renderer {

namespace {

constexpr double kMillimetresPerInch = 25.4;

void drawFrame(QPainter& painter, const QRectF& box, const report_layout::PlacedText& text, double scale)
{
    if (!text.frame)
        return;
    QPen pen(Qt::black);
    pen.setWidthF(text.frameWidth * scale);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    using namespace report_layout;
    if (text.frame & FrameLeft)
        painter.drawLine(box.topLeft(), box.bottomLeft());
    if (text.frame & FrameTop)
        painter.drawLine(box.topLeft(), box.topRight());
    if (text.frame & FrameRight)
        painter.drawLine(box.topRight(), box.bottomRight());
    if (text.frame & FrameBottom)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

void paintWith(QPainter& painter, const report_layout::Page& page, double dpi)
{
    using report_layout::kReferencePixelsPerMm;
    painter.save();
    painter.scale(dpi / report_layout::kReferenceDpi, dpi / report_layout::kReferenceDpi);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const report_layout::PlacedText& text : page.texts) {
        const QRectF box(text.box.left() * kReferencePixelsPerMm, text.box.top() * kReferencePixelsPerMm,
                         text.box.width() * kReferencePixelsPerMm, text.box.height() * kReferencePixelsPerMm);
        if (text.fill.isValid())
            painter.fillRect(box, text.fill);
        if (!text.text.isEmpty()) {
            painter.setFont(report_layout::fontOf(text));
            painter.setPen(text.color);
            const QRectF inner = box.adjusted(report_layout::kPaddingX * kReferencePixelsPerMm,
                                              report_layout::kPaddingY * kReferencePixelsPerMm,
                                              -report_layout::kPaddingX * kReferencePixelsPerMm,
                                              -report_layout::kPaddingY * kReferencePixelsPerMm);
            painter.save();
            painter.setClipRect(box);
            painter.drawText(inner, text.text, report_layout::textOptionOf(text));
            painter.restore();
        }
        drawFrame(painter, box, text, kReferencePixelsPerMm);
    }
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
