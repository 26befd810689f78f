#include "callerid-test/windows/Unit5.h"

#include "callerid-test/windows/ClickableLabel.h"

Tsplnedir::Tsplnedir(QWidget* parent)
    : GuideWindow(parent, QStringLiteral("splnedir"), QStringLiteral("ADSL splitter nedir ?"))
{
    connect(addPicture(QStringLiteral("Image1"), GuidePicture::SplitterExplained), &ClickableLabel::clicked,
            this, &Tsplnedir::Image1Click);
}

void Tsplnedir::Image1Click()
{
    close();
}
