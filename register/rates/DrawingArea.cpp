#include "register/rates/DrawingArea.h"

#include <QPainter>

#include "foundation/ui/Twips.h"

DrawingArea::DrawingArea(const QSize& sizeInPixels, const QColor& background, QWidget* parent)
    : QWidget(parent), picture_(sizeInPixels, QImage::Format_RGB32)
{
    picture_.fill(background);
    setFixedSize(sizeInPixels);
}

void DrawingArea::print(int x, int y, const QString& text, bool bold)
{
    printed_.append({x, y, text, foreColor_, bold});
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = this->font();
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(foreColor_);
    const QRect area(twips::toPixels(x), twips::toPixels(y), picture_.width(), picture_.height());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    update();
}

void DrawingArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
