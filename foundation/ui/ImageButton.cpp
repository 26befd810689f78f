#include "foundation/ui/ImageButton.h"

#include <QEnterEvent>
#include <QPainter>

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

ImageButton::ImageButton(const QPixmap& picture, QWidget* parent) : ImageButton(parent)
{
    setPicture(picture);
}

void ImageButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    updateGeometry();
    update();
}

QSize ImageButton::sizeHint() const
{
    return picture_.isNull() ? QSize(32, 32) : picture_.deviceIndependentSize().toSize();
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target = rect();
    if (!picture_.isNull()) {
        QSize size = picture_.deviceIndependentSize().toSize();
        size.scale(rect().size().boundedTo(size.expandedTo(QSize(1, 1))), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), size);
        target.moveCenter(rect().center());
    }
    // Held down, the picture sinks by a pixel.
    const bool sink = isDown();
    if (sink)
        target.translate(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.drawPixmap(target, picture_);
    // Hovered, a light veil; held, a darker one.
    if (hovered_ || sink) {
        painter.setOpacity(1.0);
        painter.fillRect(target, sink ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 50));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}
