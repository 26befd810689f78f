#include "tests/callerid-test/TestWindowFixture.h"

#include "callerid-test/control/SimulatorProtocol.h"
#include "callerid-test/core/CallRules.h"
#include "callerid-test/windows/Balloon.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <limits>

namespace {

const QString noteLine1 = QStringLiteral("Cihaz ile ilgili başka program çalışıyorsa lütfen sonlandırınız.");
const QString noteLine2 = QStringLiteral("Aynı anda, 1 uygulama cihaza  bağlantı sağlayabilir.");

// An error line: the time, ":" and the message.
::testing::AssertionResult isErrorLine(const QString& line, const QString& message)
{
    static const QRegularExpression time(QStringLiteral("^\\d{1,2}[:.]\\d{2}[:.]\\d{2}.*:"));
    if (line.endsWith(QLatin1Char(':') + message) && time.match(line).hasMatch())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not an error line for \"" << message.toStdString()
                                         << "\": \"" << line.toStdString() << '"';
}

}  // namespace

using MainWindow = TestWindowFixture;

TEST_F(MainWindow, OpensOnTheTestTabWithTheSettingsTabHidden)
{
    auto* tabs = child<QTabWidget>("PageControl1");
    EXPECT_EQ(tabs->currentWidget(), child<QWidget>("TabSheet1"));
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(child<QWidget>("TabSheet3"))));
    EXPECT_EQ(device->Property201(), false);  // set false, then the device started
    EXPECT_TRUE(device->isStarted());
    EXPECT_EQ(memo(), (QStringList{noteLine1, noteLine2, QString()}));
}

TEST_F(MainWindow, SevenCallsKeepTheSixNewestRowsAndCountOn)
{
    plugIn();
    for (int call = 1; call <= 7; ++call)
        device->ring(QString::number(call % 2 + 1), QStringLiteral("053200000%1").arg(call),
                     QStringLiteral("01.02.24 10:0%1").arg(call));

    ASSERT_EQ(rowCount(), 6);
    EXPECT_EQ(cell(0, 2), "2");  // the oldest kept call at the top
    EXPECT_EQ(cell(5, 2), "7");
    EXPECT_EQ(cell(5, 3), "2");
    EXPECT_EQ(cell(5, 4), "0532000007");
    EXPECT_EQ(cell(5, 0), "01.02.24 10:07");
    EXPECT_EQ(cell(5, 1), "SN-1001");
    EXPECT_EQ(labelText("Label5"), "7");
    EXPECT_EQ(form->CagriSayaci, 7);

    // Columns stand left to right as line, number, time, serial, sequence.
    QHeaderView* header = child<QTableWidget>("GridView1")->horizontalHeader();
    const int shownOrder[] = {3, 4, 0, 1, 2};
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(header->logicalIndex(place), shownOrder[place]) << "place " << place;

    // Offscreen there is no system tray: the balloon stands in for it.
    const auto* balloon = form->findChild<Balloon*>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->title(), "Çağrı: 7");
    EXPECT_EQ(balloon->text(), "0532000007");
}

TEST_F(MainWindow, UnpluggingAfterCallsResetsEverythingWithinOnePoll)
{
    plugIn();
    device->ring("1", "02120000001", "01.02.24 10:00");
    device->ring("1", "02120000002", "01.02.24 10:01");
    device->reportLevels({"3", "45", "0", "12"});
    form->ApplicationEvents1Exception(QStringLiteral("bir hata"));

    device->unplug();
    // The next poll, however long it takes to come, finds the device gone.
    QSignalSpy polls(child<QTimer>("Timer1"), &QTimer::timeout);
    ASSERT_TRUE(polls.wait(kGenerousWaitMs));
    EXPECT_EQ(labelText("Label9"), "Bağlantı bekleniyor");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(memo(), (QStringList{noteLine1, noteLine2}));
    EXPECT_EQ(labelText("Label5"), "0");
    EXPECT_EQ(form->CagriSayaci, 0);
    EXPECT_EQ(labelText("Label24"), "");
    EXPECT_EQ(labelText("Label25"), "");
    // No device, no signal: the bars and their numbers stand as they did at start.
    EXPECT_EQ(levelsShown(), (QStringList{"-/0", "-/0", "-/0", "-/0"}));

    plugIn();
    EXPECT_EQ(labelText("Label24"), "Cihaz modeli: CID-4");
    EXPECT_EQ(labelText("Label25"), "Seri no: SN-1001");
}

TEST_F(MainWindow, NoResetWhenNeverConnected)
{
    form->ApplicationEvents1Exception(QStringLiteral("bir hata"));
    ASSERT_TRUE(pollShows(QStringLiteral("Bağlantı bekleniyor")));
    form->Timer1Timer();
    EXPECT_TRUE(isErrorLine(memo().last(), QStringLiteral("bir hata")));
}

TEST_F(MainWindow, ThreeErrorsLeaveTheTwoNewestLines)
{
    plugIn();
    for (const char* level : {"a", "b", "c"})
        device->reportLevels({QString::fromLatin1(level)});
    const QStringList lines = memo();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(isErrorLine(lines[0], QStringLiteral("'b' geçerli bir tam sayı değil")));
    EXPECT_TRUE(isErrorLine(lines[1], QStringLiteral("'c' geçerli bir tam sayı değil")));
}

TEST_F(MainWindow, LevelsShowAsNumbersOnBarsThatStopAtThirty)
{
    plugIn();
    device->reportLevels({"3", "45", "0", "-2"});
    EXPECT_EQ(levelsShown(), (QStringList{"3/3", "45/30", "0/0", "-2/0"}));
    EXPECT_EQ(child<QProgressBar>("ProgressBar2")->maximum(), 30);
}

TEST_F(MainWindow, ALevelThatIsNoNumberChangesNothing)
{
    plugIn();
    device->reportLevels({"1", "2", "3", "4"});
    device->reportLevels({"5", "6", "x7", "8"});
    EXPECT_EQ(levelsShown(), (QStringList{"1/1", "2/2", "3/3", "4/4"}));
    EXPECT_TRUE(isErrorLine(memo().last(), QStringLiteral("'x7' geçerli bir tam sayı değil")));
}

TEST_F(MainWindow, ACounterThatWouldOverflowLeavesTheGridAlone)
{
    plugIn();
    device->ring("1", "02120000001", "01.02.24 10:00");
    form->CagriSayaci = std::numeric_limits<int>::max();
    device->ring("1", "02120000002", "01.02.24 10:01");
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(cell(0, 4), "02120000001");
    EXPECT_EQ(labelText("Label5"), "1");
    EXPECT_TRUE(isErrorLine(memo().last(), QStringLiteral("Çağrı sayacı taştı (tam sayı taşması)")));
}

TEST_F(MainWindow, AFailedSerialQueryAbandonsTheRestOfThePoll)
{
    ASSERT_TRUE(pollShows(QStringLiteral("Bağlantı bekleniyor")));
    device->plugIn(QStringLiteral("CID-4"), QStringLiteral("SN-1001"));
    device->failNext(QStringLiteral("serial"));
    form->Timer1Timer();
    EXPECT_EQ(labelText("Label9"), "Bağlantı bekleniyor");
    EXPECT_EQ(labelText("Label24"), "Cihaz modeli: CID-4");
    EXPECT_TRUE(isErrorLine(memo().last(), QStringLiteral("Cihaz yanıt vermedi (serial)")));
    form->Timer1Timer();
    EXPECT_EQ(labelText("Label9"), "Cihaz bağlı");
}

TEST_F(MainWindow, ListeyiSilEmptiesListMemoAndCounter)
{
    plugIn();
    device->ring("1", "02120000001", "01.02.24 10:00");
    form->findChild<QAction*>(QStringLiteral("Listeyisil1"))->trigger();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(labelText("Label5"), "0");
    EXPECT_EQ(memo(), (QStringList{noteLine1, noteLine2}));
}

TEST_F(MainWindow, QuestionTabAnswers)
{
    struct Case {
        QString answer;
        const char* tabAfter;
        QString boxAfter;
        int serviceCommands;
    };
    const QString code = test_settings::serviceQuestion().accessCode;
    const Case cases[] = {
        {QStringLiteral("9"), "TabSheet1", QStringLiteral("??"), 0},
        {code + QLatin1Char(' '), "TabSheet1", QStringLiteral("??"), 0},  // the whole box must match
        {code, "TabSheet4", code, 1},
    };
    auto* tabs = child<QTabWidget>("PageControl1");
    auto* box = child<QLineEdit>("Edit1");
    for (const Case& c : cases) {
        tabs->setCurrentWidget(child<QWidget>("TabSheet4"));
        box->setText(c.answer);
        child<QPushButton>("BitBtn1")->click();
        EXPECT_EQ(tabs->currentWidget(), child<QWidget>(c.tabAfter)) << c.answer.toStdString();
        EXPECT_EQ(box->text(), c.boxAfter);
        EXPECT_EQ(device->serviceCommandCount(), c.serviceCommands);
    }
}

TEST_F(MainWindow, TamamOnTheGuideTabReturnsToTest)
{
    auto* tabs = child<QTabWidget>("PageControl1");
    tabs->setCurrentWidget(child<QWidget>("TabSheet2"));
    child<QPushButton>("BitBtn3")->click();
    EXPECT_EQ(tabs->currentWidget(), child<QWidget>("TabSheet1"));
}

TEST_F(MainWindow, WithoutAControlTheWindowOpensAndSaysSo)
{
    openWindow(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_EQ(device, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(memo().last().contains(QStringLiteral("Caller ID denetimi oluşturulamadı")));
    EXPECT_TRUE(pollShows(QStringLiteral("Bağlantı bekleniyor")));
}

TEST_F(MainWindow, AVeryLongModelAndSerialAreCutAndTheWindowStaysOnTheScreen)
{
    ASSERT_TRUE(pollShows(QStringLiteral("Bağlantı bekleniyor")));
    const QRect screen = form->screen()->availableGeometry();
    const int width = form->frameGeometry().width();
    ASSERT_TRUE(screen.contains(form->frameGeometry()));

    const QString model = QStringLiteral("CID-4 ") + QString(3000, u'M');
    const QString serial = QString(3000, u'7');
    device->plugIn(model, serial);
    ASSERT_TRUE(pollShows(QStringLiteral("Cihaz bağlı")));
    QCoreApplication::processEvents();  // the window fits itself to its contents

    EXPECT_EQ(form->frameGeometry().width(), width);
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << form->frameGeometry().width();
    EXPECT_EQ(labelText("Label24"), "Cihaz modeli: " + model);  // all of it kept, though not all shown
    EXPECT_EQ(labelText("Label25"), "Seri no: " + serial);
    for (const char* name : {"Label24", "Label25"}) {
        const QLabel* label = child<QLabel>(name);
        EXPECT_LE(form->mapFromGlobal(label->mapToGlobal(label->rect().topRight())).x(), form->width()) << name;
    }
}

TEST_F(MainWindow, AStartThatFailsGoesToTheErrorLineAndTheWindowOpens)
{
    // The device is held by the fixture's window: a second one cannot start it.
    TForm1 second(SimulatedMirvo::classId());
    second.show();
    EXPECT_TRUE(second.isVisible());
    const QString memoText = second.findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))->toPlainText();
    const QStringList lines = call_rules::memoLines(memoText);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(isErrorLine(lines.last(), QStringLiteral("Cihaz başka bir uygulama tarafından kullanılıyor (") +
                                             simulator_protocol::socketPath() + u')'));
}
