#include "callerid-test/windows/Unit4.h"

#include "callerid-test/windows/ClickableLabel.h"

TADSlbag::TADSlbag(QWidget* parent)
    : GuideWindow(parent, QStringLiteral("ADSlbag"),
                  QStringLiteral("İnternet hattı cihaza nasıl bağlanır ?  (ADSL hattı)"))
{
    connect(addPicture(QStringLiteral("Image1"), GuidePicture::InternetLine), &ClickableLabel::clicked,
            this, &TADSlbag::Image1Click);
    setFixedPlacement({352, 350});
}

void TADSlbag::Image1Click()
{
    close();
}
