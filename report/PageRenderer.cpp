#include "PageRenderer.h"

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

void writePdf(const report_layout::Document& document, const QString& path)
{
    if (document.pages.isEmpty())
        throw ReportError(QStringLiteral("RAPORDA YAZDIRILACAK SAYFA YOK."));
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Doravist"));
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setPageLayout(pageLayout(document.pages.first()));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("PDF DOSYASI YAZILAMADI: ") + path);
        for (qsizetype i = 0; i < document.pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(pageLayout(document.pages.at(i)));
                writer.newPage();
            }
            paintWith(painter, document.pages.at(i), writer.resolution());
        }
        painter.end();
    }
    if (QFileInfo(path).size() == 0)
        throw ReportError(QStringLiteral("PDF DOSYASI YAZILAMADI: ") + path);
}

void print(const report_layout::Document& document, QPrinter& printer)
{
    if (document.pages.isEmpty())
        return;
    const int pageCount = int(document.pages.size());
    int first = 1;
    int last = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qBound(1, printer.fromPage(), pageCount);
        last = qBound(first, printer.toPage() > 0 ? printer.toPage() : pageCount, pageCount);
    }
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document.pages.at(first - 1)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("YAZICI KULLANILAMIYOR."));
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            printer.setPageLayout(pageLayout(document.pages.at(page - 1)));
            printer.newPage();
        }
        paintWith(painter, document.pages.at(page - 1), printer.resolution());
    }
    painter.end();
}

}  // namespace page_renderer
