#include "callerid-test/windows/Unit6.h"

#include "callerid-test/windows/ClickableLabel.h"

#include <QMouseEvent>

TForm6::TForm6(QWidget* parent)
    : GuideWindow(parent, QStringLiteral("Form6"), QStringLiteral("Tek Hatlı Caller ID Cihazı  Bağlantısı"))
{
    connect(addPicture(QStringLiteral("Image3"), GuidePicture::SingleLineDevice), &ClickableLabel::clicked,
            this, &TForm6::Image3Click);
    connect(addLabelUnderPicture(QStringLiteral("Label2"), QStringLiteral("Tek hatlı cihaz bağlantısı")),
            &ClickableLabel::clicked, this, &TForm6::Label2Click);
    setWindowSize({561, 496});
}

void TForm6::Image3Click()
{
    close();
}

void TForm6::Label2Click()
{
    close();
}

void TForm6::FormClick()
{
    close();
}

void TForm6::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FormClick();
    GuideWindow::mouseReleaseEvent(event);
}
