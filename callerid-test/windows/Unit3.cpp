#include "callerid-test/windows/Unit3.h"

#include "callerid-test/windows/ClickableLabel.h"

TForm3::TForm3(QWidget* parent)
    : GuideWindow(parent, QStringLiteral("Form3"), QStringLiteral("4 hatlı Cihaz Bağlantısı"))
{
    connect(addPicture(QStringLiteral("Image3"), GuidePicture::FourLineDevice), &ClickableLabel::clicked,
            this, &TForm3::Image3Click);
    addLabelUnderPicture(QStringLiteral("Label2"), QStringLiteral("4 hatlı cihaz bağlantısı"));
    setWindowSize({636, 581});
}

void TForm3::Image3Click()
{
    close();
}
