#include "callerid-test/windows/GuidePictures.h"
#include "callerid-test/windows/Unit2.h"
#include "callerid-test/windows/Unit3.h"
#include "callerid-test/windows/Unit4.h"
#include "callerid-test/windows/Unit5.h"
#include "callerid-test/windows/Unit6.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

void clickAt(QWidget* target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

}  // namespace

TEST(GuidePictures, ComeInTheirSizesAndFormats)
{
    struct Case {
        const char* file;
        QSize size;
        int depth;
    };
    const Case cases[] = {
        {":/callerid/form2.bmp", {478, 322}, 32},  // 24-bit bitmaps load as 32-bit images
        {":/callerid/form3.bmp", {497, 398}, 8},
        {":/callerid/form6.bmp", {410, 320}, 32},
    };
    for (const Case& c : cases) {
        const QImage image(QString::fromLatin1(c.file));
        EXPECT_EQ(image.size(), c.size) << c.file;
        EXPECT_EQ(image.depth(), c.depth) << c.file;
    }
    EXPECT_EQ(guidePicture(GuidePicture::SplitterExplained).size(), QSize(413, 340));
    EXPECT_EQ(guidePicture(GuidePicture::InternetLine).size(), QSize(572, 387));
    EXPECT_EQ(guideThumbnail(GuidePicture::InternetLine).size(), QSize(96, 68));
}

TEST(GuideWindows, CloseOnlyOnTheirClicksAndStayAlive)
{
    struct Case {
        std::function<QDialog*()> make;
        const char* clicked;  // a control's name, or nullptr for the window's free area
        bool closes;
    };
    const Case cases[] = {
        {[] { return new TForm2; }, "Label1", false},
        {[] { return new TForm2; }, nullptr, false},
        {[] { return new TForm2; }, "Image1", true},
        {[] { return new TForm3; }, "Label2", false},
        {[] { return new TForm3; }, "Image3", true},
        {[] { return new TForm6; }, "Label2", true},
        {[] { return new TForm6; }, nullptr, true},
        {[] { return new Tsplnedir; }, "Image1", true},
        {[] { return new TADSlbag; }, "Image1", true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window(c.make());
        window->show();
        QWidget* target = c.clicked ? window->findChild<QWidget*>(QString::fromLatin1(c.clicked)) : window.get();
        ASSERT_NE(target, nullptr) << c.clicked;
        const QPoint inside = c.clicked ? QPoint(5, 5) : QPoint(window->width() - 5, window->height() - 5);
        clickAt(target, inside);
        EXPECT_EQ(window->isVisible(), !c.closes)
            << window->objectName().toStdString() << " " << (c.clicked ? c.clicked : "free area");
    }
}

TEST(GuideWindows, TheInternetLineWindowAlwaysOpensAtItsPlace)
{
    TADSlbag window;
    window.show();
    EXPECT_EQ(window.pos(), QPoint(352, 350));
    EXPECT_EQ(window.size(), QSize(572, 387));
    window.close();
    window.show();
    EXPECT_EQ(window.pos(), QPoint(352, 350));
}
