// The exchange-rates window that fetches the central bank's document (from a
// small HTTP server of the test's own) and draws it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include "tests/common/Waiting.h"

#include "foundation/ui/Forms.h"
#include "foundation/ui/ImageButton.h"
#include "register/core/RatesDocument.h"
#include "register/rates/DrawingArea.h"
#include "register/rates/Kurbigileri.h"
#include "tests/common/QStringPrinter.h"
#include "tests/register/core/RatesSamples.h"

namespace {

class RatesWindow : public RatesSetting {
protected:
    void TearDown() override
    {
        unloadForm<Kurbigileri>();
        rates::setServer({});
        RatesSetting::TearDown();
    }
    const QList<DrawingArea::Printed>& printed() { return form<Kurbigileri>().Picture1().printed(); }
};

}  // namespace

TEST_F(RatesWindow, DrawsTheHeadersAndOneLinePerCurrency)
{
    TinyHttpServer server(kSample.toUtf8());
    rates::setServer(server.address());
    const QList<DrawingArea::Printed> all = printed();
    EXPECT_EQ(server.requestLine(), "GET /kurlar/today.xml HTTP/1.1");
    ASSERT_EQ(all.size(), 6 + 3 * 6);
    const struct {
        const char* header;
        int headerX;
        int valueX;
    } columns[] = {{"DÖVİZ ADI", 500, 100},     {"BİRİM", 2500, 2500},        {"DÖVİZ ALIŞ", 3500, 3500},
                   {"DÖVİZ SATIŞ", 5000, 5000}, {"EFEKTİF ALIŞ", 7000, 7000}, {"EFEKTİF SATIŞ", 8700, 8700}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all[i].text, QString::fromUtf8(columns[i].header));
        EXPECT_EQ(all[i].x, columns[i].headerX);
        EXPECT_EQ(all[i].y, 100);
        EXPECT_EQ(all[i].colour, QColor(255, 255, 255));
        EXPECT_TRUE(all[i].bold);
    }
    const QStringList usd{"ABD DOLARI", "1", "36.5432", "36.6090", "36.5176", "36.6639"};
    for (int row = 1; row <= 3; ++row) {
        for (int i = 0; i < 6; ++i) {
            const DrawingArea::Printed& value = all[6 * row + i];
            EXPECT_EQ(value.x, columns[i].valueX);
            EXPECT_EQ(value.y, 100 + 250 * row);
            EXPECT_EQ(value.colour, QColor(255, 192, 255));
            EXPECT_TRUE(value.bold);
            if (row == 1)
                EXPECT_EQ(value.text, usd[i]);
        }
    }
}

TEST_F(RatesWindow, NoLocalFileIsReadWhateverTheSettingSays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("kurlar"));
    QFile file(folder.filePath("kurlar/today.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSample.toUtf8());
    file.close();

    TinyHttpServer redirecting(kSample.toUtf8());
    redirecting.redirectTo(QUrl::fromLocalFile(file.fileName()).toEncoded());
    for (const QString& setting :
         {QUrl::fromLocalFile(folder.path()).toString(), "file:" + folder.path(), redirecting.address()}) {
        setServerSetting(setting);
        EXPECT_EQ(printed().size(), 6) << setting.toStdString();  // the headers only, as when a download fails
        unloadForm<Kurbigileri>();
    }
}

TEST_F(RatesWindow, AnUnreachableServerLeavesTheHeadersAlone)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    rates::setServer(QString("http://127.0.0.1:%1").arg(closedPort));
    EXPECT_EQ(printed().size(), 6);
}

TEST_F(RatesWindow, AHugeDocumentFillsTheAreaAndNoMore)
{
    QString records;
    for (int i = 0; i < 60; ++i)
        records += record("1", QString("DÖVİZ %1").arg(i), "1", "2");
    TinyHttpServer server((document(records) + QString(50 * 1024 * 1024, u' ')).toUtf8());
    rates::setServer(server.address());
    const QList<DrawingArea::Printed> all = printed();
    ASSERT_GT(all.size(), 6 + 6 * 15);
    const int lastY = all.last().y;
    EXPECT_LT(lastY, form<Kurbigileri>().Picture1().height() * 15);
}

TEST_F(RatesWindow, EscapeOrTheCloseImageClosesIt)
{
    rates::setServer("http://127.0.0.1:1");
    for (const bool byEscape : {true, false}) {
        form<Kurbigileri>();  // loaded (and its fetch over) before the timer may run
        bool closed = false;
        QTimer::singleShot(0, [&] {
            Kurbigileri& window = form<Kurbigileri>();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.windowTitle(), "MERKEZ BANKASI GÜNLÜK KUR DEĞERLERİ");
            if (byEscape) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(window.findChild<QWidget*>("Picture1"), &escape);
            } else {
                window.findChild<ImageButton*>("aicAlphaImage2")->click();
            }
            closed = true;
        });
        Kurbigileri::showRates();
        EXPECT_TRUE(closed);
        EXPECT_FALSE(formLoaded<Kurbigileri>());
    }
}
