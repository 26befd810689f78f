#include "callerid-test/windows/Unit2.h"

#include "callerid-test/windows/ClickableLabel.h"

TForm2::TForm2(QWidget* parent)
    : GuideWindow(parent, QStringLiteral("Form2"), QStringLiteral("2 Hatlı Cihaz Bağlantısı"))
{
    connect(addPicture(QStringLiteral("Image1"), GuidePicture::TwoLineDevice), &ClickableLabel::clicked,
            this, &TForm2::Image1Click);
    addLabelUnderPicture(QStringLiteral("Label1"), QStringLiteral("2 hatlı cihaz bağlantısı"));
    setWindowSize({526, 599});
}

void TForm2::Image1Click()
{
    close();
}
