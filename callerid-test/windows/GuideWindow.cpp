#include "callerid-test/windows/GuideWindow.h"

#include "callerid-test/windows/ClickableLabel.h"

#include <QScreen>

GuideWindow::GuideWindow(QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

ClickableLabel* GuideWindow::addPicture(const QString& name, GuidePicture picture)
{
    picture_ = new ClickableLabel(this);
    picture_->setObjectName(name);
    picture_->setPixmap(guidePicture(picture));
    picture_->setGeometry(QRect(QPoint(0, 0), picture_->pixmap().size()));
    setFixedSize(picture_->size());
    return picture_;
}

ClickableLabel* GuideWindow::addLabelUnderPicture(const QString& name, const QString& text)
{
    auto* label = new ClickableLabel(text, this);
    label->setObjectName(name);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(29);
    label->setFont(font);
    label->adjustSize();
    const int top = picture_ ? picture_->height() + 16 : 16;
    const int left = picture_ ? (picture_->width() - label->width()) / 2 : 16;
    label->move(std::max(left, 8), top);
    return label;
}

void GuideWindow::setWindowSize(const QSize& size)
{
    setFixedSize(size);
}

void GuideWindow::setFixedPlacement(const QPoint& topLeft)
{
    fixedPlacement_ = topLeft;
}

void GuideWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (fixedPlacement_) {
        move(*fixedPlacement_);
    } else if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}
