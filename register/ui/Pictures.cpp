#include "register/ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

namespace {

QPixmap blank(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace

QPixmap padlock(const QSize& size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    smooth(painter);
    const qreal w = size.width(), h = size.height();
    // Shackle.
    painter.setPen(QPen(QColor(90, 98, 110), w * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(w * 0.28, h * 0.08, w * 0.44, h * 0.5), 0, 180 * 16);
    painter.drawLine(QPointF(w * 0.28, h * 0.33), QPointF(w * 0.28, h * 0.45));
    painter.drawLine(QPointF(w * 0.72, h * 0.33), QPointF(w * 0.72, h * 0.45));
    // Body.
    QLinearGradient body(0, h * 0.42, 0, h * 0.95);
    body.setColorAt(0, QColor(247, 196, 64));
    body.setColorAt(1, QColor(204, 140, 20));
    painter.setPen(QPen(QColor(150, 100, 10), 1.2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(w * 0.16, h * 0.42, w * 0.68, h * 0.52), w * 0.08, w * 0.08);
    // Key hole.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 50, 10));
    painter.drawEllipse(QPointF(w * 0.5, h * 0.62), w * 0.07, w * 0.07);
    painter.drawRect(QRectF(w * 0.47, h * 0.64, w * 0.06, h * 0.16));
    return pixmap;
}

QPixmap cheque(const QSize& size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    smooth(painter);
    const qreal w = size.width(), h = size.height();
    const QRectF leaf(w * 0.04, h * 0.2, w * 0.92, h * 0.6);
    QLinearGradient paper(leaf.topLeft(), leaf.bottomRight());
    paper.setColorAt(0, QColor(222, 240, 226));
    paper.setColorAt(1, QColor(170, 214, 184));
    painter.setPen(QPen(QColor(60, 120, 80), 1.2));
    painter.setBrush(paper);
    painter.drawRoundedRect(leaf, 3, 3);
    painter.setPen(QPen(QColor(60, 120, 80), 1));
    for (int line = 0; line < 3; ++line) {
        const qreal y = leaf.top() + leaf.height() * (0.3 + 0.2 * line);
        painter.drawLine(QPointF(leaf.left() + w * 0.08, y), QPointF(leaf.left() + leaf.width() * (0.55 + 0.1 * line), y));
    }
    painter.setBrush(QColor(60, 120, 80));
    painter.drawEllipse(QPointF(leaf.right() - w * 0.16, leaf.center().y()), h * 0.1, h * 0.1);
    return pixmap;
}

QPixmap magnifier(const QSize& size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    smooth(painter);
    const qreal w = size.width(), h = size.height();
    painter.setPen(QPen(QColor(70, 90, 120), w * 0.12, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(QColor(220, 235, 250));
    painter.drawEllipse(QRectF(w * 0.12, h * 0.12, w * 0.5, h * 0.5));
    painter.drawLine(QPointF(w * 0.56, h * 0.56), QPointF(w * 0.86, h * 0.86));
    return pixmap;
}

QPixmap wordMark(const QString& text, const QColor& plate, const QSize& size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    smooth(painter);
    const QRectF area(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, plate.lighter(125));
    fill.setColorAt(1, plate);
    painter.setPen(QPen(plate.darker(140), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, 6, 6);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(9, int(size.height() * 0.34)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, text);
    return pixmap;
}

}  // namespace pictures
