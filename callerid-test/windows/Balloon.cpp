#include "callerid-test/windows/Balloon.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

Balloon::Balloon(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(new QLabel(this)),
      text_(new QLabel(this)),
      timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("Balloon"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setTextFormat(Qt::PlainText);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setMaximumWidth(320);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title_, 0, 1);
    layout->addWidget(text_, 1, 1);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
}

void Balloon::showMessage(const QString& title, const QString& text, int milliseconds)
{
    title_->setText(title);
    text_->setText(text);
    adjustSize();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - 12, area.bottom() - height() - 12);
    }
    show();
    raise();
    timer_->start(milliseconds);
}

QString Balloon::title() const
{
    return title_->text();
}

QString Balloon::text() const
{
    return text_->text();
}

void Balloon::mousePressEvent(QMouseEvent*)
{
    hide();
}
