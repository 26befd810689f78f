#include "register/preview/PageCanvas.h"

#include <QPainter>
#include <QPrinter>

#include "foundation/ui/WindowsColor.h"

namespace {

constexpr double kTwipsPerInch = 1440;

QFont fontOf(const PageCanvas::Text& text)
{
    QFont font(text.fontName.isEmpty() ? QStringLiteral("DejaVu Sans") : text.fontName);
    font.setPointSizeF(text.fontSize > 0 ? text.fontSize : 8);
    font.setBold(text.bold);
    font.setItalic(text.italic);
    return font;
}

// Draws a page's texts with one device pixel being `twipsPerPixel` twips; the
// painter's device decides how large a point is.
void drawPage(QPainter& painter, const QList<PageCanvas::Text>& texts, double twipsPerPixel)
{
    for (const PageCanvas::Text& text : texts) {
        painter.setFont(fontOf(text));
        painter.setPen(windows_color::toQColor(text.colour));
        const QPointF topLeft(text.x / twipsPerPixel, text.y / twipsPerPixel);
        painter.drawText(QRectF(topLeft, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         text.text);
    }
}

}  // namespace

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x70, 0x70, 0x70));
    setPalette(palette);
}

void PageCanvas::setCurrentPage(int page)
{
    if (page >= 1 && page <= pageCount())
        current_ = page;
}

void PageCanvas::startDocument()
{
    pages_ = {QList<Text>()};
    current_ = 1;
    open_ = true;
    update();
}

void PageCanvas::endDocument()
{
    open_ = false;
}

void PageCanvas::addPage()
{
    pages_.append(QList<Text>());
}

void PageCanvas::drawText(int x, int y, const QString& text)
{
    if (current_ < 1 || current_ > pageCount())
        return;
    Text placed = font_;
    placed.x = x;
    placed.y = y;
    placed.text = text;
    QList<Text>& page = pages_[current_ - 1];
    if (!page.contains(placed))
        page.append(placed);
}

const QList<PageCanvas::Text>& PageCanvas::texts(int page) const
{
    static const QList<Text> none;
    return page >= 1 && page <= pageCount() ? pages_.at(page - 1) : none;
}

void PageCanvas::printPages(QPrinter& printer, int first, int last) const
{
    first = qMax(1, first);
    last = qMin(last, pageCount());
    if (first > last)
        return;
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const double twipsPerPixel = kTwipsPerInch / printer.resolution();
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        drawPage(painter, pages_.at(page - 1), twipsPerPixel);
    }
    painter.end();
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The page fits the canvas with a margin, keeping its shape.
    const QSizeF page(pageWidth(), pageHeight());
    QSizeF shown = page.scaled(QSizeF(size()) - QSizeF(16, 16), Qt::KeepAspectRatio);
    const QRectF paper(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
    painter.fillRect(paper, Qt::white);
    if (current_ < 1 || current_ > pageCount())
        return;
    // At its natural size a page shows dpi/1440 pixels per twip; the zoom
    // scales texts and fonts alike so the page keeps its look at any size.
    const double naturalPixelsPerTwip = logicalDpiX() / kTwipsPerInch;
    const double zoom = shown.width() / page.width() / naturalPixelsPerTwip;
    painter.translate(paper.topLeft());
    painter.scale(zoom, zoom);
    drawPage(painter, pages_.at(current_ - 1), 1.0 / naturalPixelsPerTwip);
}
