#include "definitions/ui/Decorations.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace decorations {

namespace {

const QColor kHeading(0x1f, 0x5f, 0xa8);

QPixmap blank(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void person(QPainter& painter, const QPointF& head, qreal scale, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(head, scale * 0.16, scale * 0.16);
    QPainterPath body;
    body.moveTo(head.x() - scale * 0.3, head.y() + scale * 0.6);
    body.cubicTo(head.x() - scale * 0.3, head.y() + scale * 0.18, head.x() + scale * 0.3, head.y() + scale * 0.18,
                 head.x() + scale * 0.3, head.y() + scale * 0.6);
    body.closeSubpath();
    painter.drawPath(body);
}

}  // namespace

QPixmap shield(const QSize& size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QPainterPath outline;
    outline.moveTo(w * 0.5, h * 0.04);
    outline.lineTo(w * 0.9, h * 0.18);
    outline.cubicTo(w * 0.9, h * 0.6, w * 0.7, h * 0.84, w * 0.5, h * 0.96);
    outline.cubicTo(w * 0.3, h * 0.84, w * 0.1, h * 0.6, w * 0.1, h * 0.18);
    outline.closeSubpath();
    QLinearGradient face(0, 0, w, h);
    face.setColorAt(0, kHeading.lighter(140));
    face.setColorAt(1, kHeading);
    painter.setPen(QPen(kHeading.darker(140), w * 0.03));
    painter.setBrush(face);
    painter.drawPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(w * 0.5, h * 0.42), w * 0.1, w * 0.1);
    QPainterPath slot;
    slot.moveTo(w * 0.45, h * 0.46);
    slot.lineTo(w * 0.55, h * 0.46);
    slot.lineTo(w * 0.58, h * 0.7);
    slot.lineTo(w * 0.42, h * 0.7);
    slot.closeSubpath();
    painter.drawPath(slot);
    return pixmap;
}

QPixmap persons(const QSize& size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    person(painter, QPointF(w * 0.36, h * 0.3), h * 0.8, kHeading.lighter(150));
    person(painter, QPointF(w * 0.6, h * 0.36), h * 0.8, kHeading);
    return pixmap;
}

QPixmap band(const QSize& size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient fill(0, 0, size.width(), 0);
    fill.setColorAt(0, kHeading);
    fill.setColorAt(1, kHeading.lighter(160));
    painter.fillRect(pixmap.rect(), fill);
    return pixmap;
}

}  // namespace decorations
