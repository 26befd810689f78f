#include "foundation/ui/WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

QTextOption wrappingOption(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height of `text` laid out in lines of `width` pixels.
int textHeight(const QString& text, const QFont& font, Qt::Alignment alignment, int width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(wrappingOption(alignment));
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

}  // namespace

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

bool WrappingLabel::hasHeightForWidth() const
{
    return true;
}

int WrappingLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right();
    return textHeight(text(), font(), alignment(), inner) + margins.top() + margins.bottom();
}

QSize WrappingLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize WrappingLabel::minimumSizeHint() const
{
    // Narrow enough never to push its window wider; one line high, as the
    // height comes from the width the label is given.
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().averageCharWidth() * 10 + margins.left() + margins.right(),
                 fontMetrics().lineSpacing() + margins.top() + margins.bottom());
}

void WrappingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setFont(font());
    painter.drawText(QRectF(contentsRect()), text(), wrappingOption(alignment()));
}
