// The print preview: where texts land on the page strip, the footers, the page
// moves and the sample.
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include "tests/common/QStringPrinter.h"

#include "foundation/ui/Forms.h"
#include "register/preview/PageCanvas.h"
#include "register/preview/baskici.h"
#include "register/preview/baskionizle.h"

namespace {

PageCanvas& canvas()
{
    return form<baskionizle>().VP();
}

int textHeight()
{
    return canvas().pageHeight() - baskici::kFooterMargin;
}

QStringList textsOn(int page)
{
    QStringList texts;
    for (const PageCanvas::Text& text : canvas().texts(page))
        texts.append(text.text);
    return texts;
}

void write(double& y, const QString& text)
{
    baskici::YaziYaz(50, y, "DejaVu Sans", 9, false, false, 0, text);
}

class Preview : public ::testing::Test {
protected:
    void TearDown() override { unloadForm<baskionizle>(); }
};

}  // namespace

TEST_F(Preview, PositionsBeyondTheFirstPageLandOnLaterPages)
{
    const int h = textHeight();
    ASSERT_GT(h, 3700);
    const struct {
        double y;
        int page;
        double yOnPage;
    } cases[] = {
        {0, 1, 0},           {500, 1, 500},       {double(h), 1, double(h)}, {h + 1.0, 2, 601},
        {2.0 * h, 3, 600},   {2.0 * h + 100, 3, 700}, {h + 0.5, 2, 600},     {h + 1.5, 2, 602},
    };
    for (const auto& c : cases) {
        const baskici::Placement placement = baskici::placeOnPage(c.y, h);
        EXPECT_EQ(placement.page, c.page) << c.y;
        EXPECT_EQ(placement.y, c.yOnPage) << c.y;
    }
}

TEST_F(Preview, PagesAreAddedAsTextsNeedThemAndGetTheirFooters)
{
    const int h = textHeight();
    baskici::BaskiyaBasla(true);
    EXPECT_EQ(form<baskionizle>().SAYFA_SAYISI, 1);
    EXPECT_EQ(form<baskionizle>().AKTIF_SAYFAMIZ, 1);
    EXPECT_EQ(textsOn(1), QStringList{"Sayfa: 1"});
    const PageCanvas::Text footer = canvas().texts(1).first();
    EXPECT_EQ(footer.x, (canvas().pageWidth() - 500) / 2);
    EXPECT_EQ(footer.y, h + 900);
    EXPECT_EQ(footer.fontSize, 7);
    EXPECT_EQ(footer.colour, 0u);

    double y = h;
    baskici::YaziYaz(50, y, "DejaVu Sans", 9, true, false, 255, "SON SATIR");
    EXPECT_EQ(y, h);
    EXPECT_EQ(canvas().pageCount(), 1);

    y = 2.0 * h + 100;
    baskici::YaziYaz(50, y, "DejaVu Sans", 9, true, false, 255, "ÜÇÜNCÜ SAYFA");
    EXPECT_EQ(y, 700);
    EXPECT_EQ(canvas().pageCount(), 3);
    EXPECT_EQ(textsOn(2), QStringList{});
    EXPECT_EQ(textsOn(3), (QStringList{"ÜÇÜNCÜ SAYFA", "Sayfa: 3"}));
    const PageCanvas::Text placed = canvas().texts(3).first();
    EXPECT_EQ(placed.y, 700);
    EXPECT_TRUE(placed.bold);
    EXPECT_EQ(placed.colour, 255u);

    // Page 3 is current; a text high enough for page 1 still goes there.
    y = 1200;
    write(y, "BİRİNCİ SAYFA");
    EXPECT_EQ(textsOn(1), (QStringList{"Sayfa: 1", "SON SATIR", "BİRİNCİ SAYFA"}));

    // A second text on page 3 leaves one footer there.
    y = 2.0 * h + 400;
    write(y, "BİR DAHA");
    EXPECT_EQ(textsOn(3).count("Sayfa: 3"), 1);

    y = h + 1;
    write(y, "İKİNCİ SAYFA");
    EXPECT_EQ(y, 601);
    EXPECT_EQ(textsOn(2), (QStringList{"İKİNCİ SAYFA", "Sayfa: 2"}));
}

TEST_F(Preview, PageButtonsGoRoundTheDocument)
{
    baskionizle& window = form<baskionizle>();
    EXPECT_EQ(window.SAYFA_SAYISI, 0);
    EXPECT_FALSE(window.AKTIF_SAYFAMIZ.isValid());
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "0/0");
    window.findChild<QPushButton*>("Button1")->click();  // nothing to move through yet
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "0/0");

    baskici::BaskiyaBasla(true);
    double y = 4.0 * textHeight() + 10;
    write(y, "BEŞİNCİ SAYFA");
    ASSERT_EQ(canvas().pageCount(), 5);
    window.SAYFA_SAYISI = 5;

    const struct {
        int from;
        const char* button;
        int to;
    } moves[] = {{5, "Button1", 1}, {1, "Button2", 5}, {2, "Button1", 3}, {3, "Button2", 2}, {1, "Button1", 2}};
    for (const auto& move : moves) {
        window.AKTIF_SAYFAMIZ = move.from;
        window.findChild<QPushButton*>(move.button)->click();
        EXPECT_EQ(window.AKTIF_SAYFAMIZ, move.to) << move.from << move.button;
        EXPECT_EQ(canvas().currentPage(), move.to);
        EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), QString("%1/5").arg(move.to));
    }
}

TEST_F(Preview, TheSampleShowsFiveLinesOnOnePageAndPrints)
{
    baskionizle& window = form<baskionizle>();
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        inspected = true;
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "1/1");
        EXPECT_EQ(window.SAYFA_SAYISI, 1);
        ASSERT_EQ(canvas().pageCount(), 1);
        QList<int> ys;
        for (const PageCanvas::Text& text : canvas().texts(1)) {
            if (text.text.startsWith("Sayfa"))
                continue;
            EXPECT_EQ(text.x, 50);
            EXPECT_EQ(text.fontName, "Tahoma");
            EXPECT_EQ(text.fontSize, 8);
            EXPECT_TRUE(text.bold);
            ys.append(text.y);
        }
        EXPECT_EQ(ys, (QList<int>{500, 1000, 1500, 2000, 2500}));
        EXPECT_EQ(textsOn(1).first(), "Sayfa: 1");

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("onizleme.pdf"));
        window.printAll(printer);
        EXPECT_GT(QFileInfo(dir.filePath("onizleme.pdf")).size(), 500);

        window.findChild<QPushButton*>("Button4")->click();
    });
    window.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(inspected);
    EXPECT_FALSE(formLoaded<baskionizle>());
}
