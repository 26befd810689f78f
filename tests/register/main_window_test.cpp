#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/core/access/Connection.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/listview/ListModel.h"
#include "foundation/listview/ListView.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/DateBox.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MainListReload.h"
#include "register/Guvenlik_Frm.h"
#include "register/Startup.h"
#include "register/bugunku_cekler.h"
#include "register/cek_ana.h"
#include "register/core/ChequeList.h"
#include "register/ui/FoldedReload.h"
#include "tests/common/Waiting.h"
#include "tests/common/WindowDriving.h"
#include "tests/register/RegisterFixture.h"

namespace {

const QString kQuestionHead = "ÖNÜMÜZDEKİ 3 GÜN İÇİN BEKLEYEN ÇEKLER VAR.BU ÇEKLER ŞİMDİ GÖSTERİLSİN Mİ?";

class MainWindowTest : public RegisterFixture {
protected:
    static void pressEnterInSearch(cek_ana& window)
    {
        QWidget* box = window.Text1->activeBox();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(box, &press);
    }

    static void typeSearch(cek_ana& window, const QString& text)
    {
        window.Text1->setText(text);
    }

    static int comboIndex(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        EXPECT_GE(index, 0) << text.toStdString();
        return index;
    }

    // An entry chosen as the user chooses it; the list is reloaded when the event
    // loop next turns, as it does before the user's next action.
    static void choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QCoreApplication::processEvents();
    }

    // The main window shown and active, as the login leaves it on a desktop.
    static cek_ana& shownMainWindow()
    {
        cek_ana& window = activeMainWindow();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
        return window;
    }

    // The combo's list opened with the mouse, the entry reached with the arrow
    // keys and taken with Enter.
    static void pick(QComboBox* combo, const QString& text)
    {
        const int target = comboIndex(combo, text);
        QTest::mouseClick(combo, Qt::LeftButton);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not open";
        const int steps = target - combo->currentIndex();
        for (int step = 0; step < qAbs(steps); ++step)
            work(steps > 0 ? "{Down}" : "{Up}");
        work("{Return}");
    }

    // A click on a row of a list, scrolled into sight first, as the mouse gives it.
    static void clickRow(ListView* list, int row)
    {
        QCoreApplication::processEvents();  // a rebuilt list lays its rows out
        const QModelIndex cell = list->model()->index(row - 1, 0);
        list->scrollTo(cell);
        const QRect place = list->visualRect(cell);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The password typed into the login window's box, then "&Giriş Yap" clicked.
    static void logIn(const QString& password)
    {
        Guvenlik_Frm& login = form<Guvenlik_Frm>();
        QTest::mouseClick(login.Text1, Qt::LeftButton);
        QTest::keyClicks(login.Text1, password);
        QTest::mouseClick(login.Button1, Qt::LeftButton);
    }
};

TEST_F(MainWindowTest, StartUpAsksAboutDueChequesRightAfterTheRightPassword)
{
    addCheque({.direction = 0, .due = dayText(1), .amount = "4.250,75"});
    addCheque({.direction = 1, .due = dayText(0)});
    addCheque({.direction = 1, .due = dayText(3)});
    addCheque({.direction = 0, .due = dayText(-2)});
    answer = message_box::Yes;
    bool loginLoadedAtQuestion = true;
    bool mainVisibleAtQuestion = true;
    bool mainVisibleWithDueWindow = true;
    QString dueWindowCount, dueWindowTotal, dueWindowDirection;
    whileShown = [&](const message_box::Shown& shown) {
        if (!shown.text.startsWith(kQuestionHead))
            return;
        loginLoadedAtQuestion = formLoaded<Guvenlik_Frm>();
        mainVisibleAtQuestion = form<cek_ana>().isVisible();
        // Yes opens the due-cheque window modally; look at it, then close it.
        QTimer::singleShot(0, [&] {
            bugunku_cekler& due = form<bugunku_cekler>();
            dueWindowCount = due.Label6->text();
            dueWindowTotal = due.Label8->text();
            dueWindowDirection = due.Combo1->currentText();
            EXPECT_TRUE(due.isVisible());
            mainVisibleWithDueWindow = form<cek_ana>().isVisible();
            due.Button4->click();
        });
    };
    const int queriesBefore = cheque_list::queriesRun();

    ASSERT_TRUE(startup::start());
    // Nothing of the due cheques before the password, nor after a wrong one.
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_FALSE(form<bugunku_cekler>().isVisible());
    EXPECT_TRUE(form<Guvenlik_Frm>().isVisible());
    logIn("946");
    EXPECT_EQ(messages(), QStringList{"BAŞARISIZ GİRİŞ"});
    EXPECT_FALSE(form<bugunku_cekler>().isVisible());
    logIn("947");

    ASSERT_EQ(shownBoxes.size(), 2);
    EXPECT_EQ(shownBoxes[1].text, kQuestionHead + "\rKESTİĞİMİZ ÇEKLER: 2\rALDIĞIMIZ ÇEKLER :1");
    EXPECT_EQ(shownBoxes[1].icon, message_box::Icon::Information);
    EXPECT_EQ(shownBoxes[1].buttons, message_box::Buttons::YesNo);
    EXPECT_EQ(shownBoxes[1].title, "DORAVIST");
    EXPECT_FALSE(loginLoadedAtQuestion);
    EXPECT_FALSE(mainVisibleAtQuestion);
    EXPECT_FALSE(mainVisibleWithDueWindow);
    EXPECT_EQ(dueWindowDirection, "ALDIĞIMIZ ÇEKLER");
    EXPECT_EQ(dueWindowCount, "1");
    EXPECT_EQ(dueWindowTotal, "4.250,75 TL");
    EXPECT_TRUE(form<cek_ana>().isVisible());
    // The main list loaded once (received, 01.01.2000 to today), the three-day
    // window three times.
    EXPECT_EQ(cheque_list::queriesRun() - queriesBefore, 4);
    EXPECT_EQ(listedDates(form<cek_ana>()), QStringList{dayText(-2)});
    EXPECT_EQ(form<cek_ana>().tarihboX1->value(), "01.01.2000");
    EXPECT_EQ(form<cek_ana>().tarihboX2->value(), dayText(0));
    EXPECT_EQ(form<cek_ana>().Combo1->currentText(), "ALDIĞIMIZ ÇEKLER");
    EXPECT_EQ(form<cek_ana>().Combo2->currentText(), "TÜMÜNÜ GÖSTER");
}

TEST_F(MainWindowTest, NoQuestionWithoutDueRemindedCheques)
{
    addCheque({.due = dayText(4)});
    addCheque({.due = dayText(1), .status = "TAHSİL EDİLDİ"});
    ASSERT_TRUE(startup::start());
    EXPECT_TRUE(form<Guvenlik_Frm>().isVisible());
    form<Guvenlik_Frm>().Text1->setText("947");
    form<Guvenlik_Frm>().Button1->click();
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_TRUE(form<cek_ana>().isVisible());
}

TEST_F(MainWindowTest, OnlyIssuedDueAsksAndNoKeepsTheDueWindowHidden)
{
    addCheque({.direction = 1, .due = dayText(2)});
    answer = message_box::No;
    ASSERT_TRUE(startup::start());
    EXPECT_TRUE(shownBoxes.isEmpty());
    form<Guvenlik_Frm>().Text1->setText("947");
    form<Guvenlik_Frm>().Button1->click();
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_TRUE(shownBoxes[0].text.endsWith("\rKESTİĞİMİZ ÇEKLER: 1\rALDIĞIMIZ ÇEKLER :0"));
    EXPECT_FALSE(form<bugunku_cekler>().isVisible());
    EXPECT_TRUE(form<cek_ana>().isVisible());
    // It holds the issued cheques of the second call.
    EXPECT_EQ(form<bugunku_cekler>().Label6->text(), "1");
}

// The three-day question counts the cheques due when it asks, after the right
// password: another copy may have recorded or settled cheques while the login
// window stood open.
TEST_F(MainWindowTest, TheDueQuestionCountsTheChequesDueWhenItAsks)
{
    struct Case {
        const char* what;
        QList<Cheque> atStart;
        std::function<void(const QStringList& startIds)> byAnotherCopy;
        QStringList asked;
    };
    const Case cases[] = {
        {"cheques recorded as due",
         {{.due = dayText(-1)}},
         [this](const QStringList&) {
             addCheque({.direction = 1, .due = dayText(1), .status = "ÖDENECEK"});
             addCheque({.direction = 0, .due = dayText(3)});
         },
         {kQuestionHead + "\rKESTİĞİMİZ ÇEKLER: 1\rALDIĞIMIZ ÇEKLER :1"}},
        {"the one due settled, another moved past three days",
         {{.due = dayText(1)}, {.direction = 1, .due = dayText(2)}},
         [this](const QStringList& startIds) {
             sql("CEKLER.mdb", "update CEKLERIM set cek_durum = 'TAHSİL EDİLDİ' where cek_id = ?", {startIds[0]});
             sql("CEKLER.mdb", "update CEKLERIM set cek_vade = ? where cek_id = ?", {dayText(4), startIds[1]});
         },
         {}},
    };
    answer = message_box::No;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("CEKLER.mdb", "delete from CEKLERIM");
        QStringList startIds;
        for (const Cheque& cheque : c.atStart)
            startIds << addCheque(cheque);
        ASSERT_TRUE(startup::start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form<Guvenlik_Frm>(), kGenerousWaitMs));
        c.byAnotherCopy(startIds);
        logIn("947");
        EXPECT_EQ(messages(), c.asked);
        EXPECT_TRUE(form<cek_ana>().isVisible());
        unloadAll();
        shownBoxes.clear();
    }
}

TEST_F(MainWindowTest, ReloadsOnlyAfterTheFirstActivation)
{
    addCheque({.due = "10.10.2020"});
    addCheque({.direction = 1, .due = "11.10.2020"});
    cek_ana& window = form<cek_ana>();
    EXPECT_EQ(window.ListView1->rowCount(), 1);
    EXPECT_FALSE(window.YUKLEME_IZNI);

    const int queriesBefore = cheque_list::queriesRun();
    choose(window.Combo1, 1);
    EXPECT_EQ(window.ListView1->rowCount(), 0);
    window.CEKLERI_YUKLE();
    EXPECT_EQ(window.ListView1->rowCount(), 0);
    EXPECT_EQ(window.Label6->text(), "1");  // the labels keep their values
    EXPECT_EQ(cheque_list::queriesRun(), queriesBefore);

    activeMainWindow();
    EXPECT_TRUE(window.YUKLEME_IZNI);
    choose(window.Combo1, 1);
    EXPECT_EQ(listedDates(window), QStringList{"11.10.2020"});
    EXPECT_EQ(cheque_list::queriesRun(), queriesBefore + 1);
}

TEST_F(MainWindowTest, EveryFilterReloadsOnceAfterActivation)
{
    addCheque({.due = "01.06.2021", .bank = "AKBANK", .holder = "ALİ VELİ"});
    addCheque({.due = "02.06.2021", .bank = "QNB", .holder = "AYŞE", .description = "Mehmet'in çeki"});
    addCheque({.due = "03.06.2021", .bank = "AKBANK", .holder = "CAN"});
    addCheque({.due = "01.06.2022", .bank = "AKBANK", .holder = "ALİ VELİ"});
    addCheque({.due = dayText(1), .bank = "AKBANK", .holder = "ALİ VELİ"});
    addCheque({.direction = 1, .due = "05.06.2021", .bank = "QNB", .holder = "ALİ VELİ"});
    cek_ana& window = activeMainWindow();
    EXPECT_EQ(window.ListView1->rowCount(), 4);

    struct Step {
        std::function<void(cek_ana&)> act;
        QStringList listed;
        int reloads = 1;
    };
    const Step steps[] = {
        {[](cek_ana& w) { w.tarihboX2->setDate(QDate(2021, 12, 31)); }, {"03.06.2021", "02.06.2021", "01.06.2021"}},
        {[](cek_ana& w) { w.tarihboX1->setDate(QDate(2021, 6, 2)); }, {"03.06.2021", "02.06.2021"}},
        {[](cek_ana& w) { w.tarihboX1->setDate(QDate(2021, 6, 1)); }, {"03.06.2021", "02.06.2021", "01.06.2021"}},
        {[](cek_ana& w) { choose(w.Combo2, comboIndex(w.Combo2, "AKBANK")); }, {"03.06.2021", "01.06.2021"}},
        {[](cek_ana& w) { typeSearch(w, "ali"); }, {"03.06.2021", "01.06.2021"}, 0},  // typing alone does not reload
        {[](cek_ana& w) { pressEnterInSearch(w); }, {"01.06.2021"}},
        {[](cek_ana& w) { choose(w.Combo2, 0); }, {"01.06.2021"}},
        {[](cek_ana& w) { choose(w.Combo1, 1); }, {"05.06.2021"}},
        {[](cek_ana& w) { choose(w.Combo1, 0); typeSearch(w, "mehmet'in"); pressEnterInSearch(w); }, {"02.06.2021"}, 2},
        {[](cek_ana& w) { typeSearch(w, ""); pressEnterInSearch(w); w.tarihboX2->setDate(QDate::currentDate().addDays(1)); },
         {dayText(1), "01.06.2022", "03.06.2021", "02.06.2021", "01.06.2021"}, 2},
    };
    int step = 0;
    for (const Step& s : steps) {
        const int queriesBefore = cheque_list::queriesRun();
        s.act(window);
        letReloadRun(window);
        EXPECT_EQ(listedDates(window), s.listed) << "step " << step;
        EXPECT_EQ(window.Label6->text(), QString::number(s.listed.size())) << "step " << step;
        EXPECT_EQ(cheque_list::queriesRun() - queriesBefore, s.reloads) << "step " << step;
        ++step;
    }
}

// The bank filter picked from the keyboard, on the closed box and in its open
// list: the bank found the Turkish way ("vakıfb" is VAKIFBANK, not VAKIF
// KATILIM) is the one the list is reloaded for.
TEST_F(MainWindowTest, ABankTypedIntoTheFilterIsFoundTheTurkishWayAndReloadsTheList)
{
    addCheque({.due = "01.06.2021", .bank = "VAKIF KATILIM"});
    addCheque({.due = "02.06.2021", .bank = "VAKIFBANK"});
    const OneSearchPerWord oneSearch;
    for (const bool openList : {false, true}) {
        SCOPED_TRACE(openList ? "in the open list" : "on the closed box");
        cek_ana& window = activeMainWindow();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
        // From the search box back to the bank filter, as the keys go.
        clickInto(window.Text1->activeBox());
        work("{Shift+Tab}");
        ASSERT_EQ(QApplication::focusWidget(), window.Combo2);
        if (openList)
            work("{Alt+Down}");
        work(openList ? "vakıfb{Return}" : "vakıfb");
        letReloadRun(window);
        EXPECT_EQ(window.Combo2->currentText(), "VAKIFBANK");
        EXPECT_EQ(listedDates(window), QStringList{"02.06.2021"});
        unloadAll();  // the next way types into a list of its own
    }
}

// A date box changed at a person's pace, on the shown and active main window:
// the event loop turns between the keys as it does between a person's.
class DateChangesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char* due : kDues)
            addCheque({.due = due});
        cek_ana& window = activeMainWindow();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
    }

    static constexpr const char* kDues[] = {"15.01.2021", "05.01.2021", "03.01.2021", "02.01.2021"};

    // The start date at 01.01.2021 and the caret put into its day with the mouse.
    static void startOnTheFirstDay(cek_ana& window)
    {
        window.tarihboX1->setDate(QDate(2021, 1, 1));
        letReloadRun(window);
        QLineEdit* edit = window.tarihboX1->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
        ASSERT_TRUE(window.tarihboX1->hasFocus());
    }

    // What the list shows from a start date on.
    static QStringList duesFrom(const QDate& start)
    {
        QStringList listed;
        for (const char* due : kDues) {
            if (QDate::fromString(QString::fromLatin1(due), QStringLiteral("dd.MM.yyyy")) >= start)
                listed << QString::fromLatin1(due);
        }
        return listed;
    }

    static void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, bool autoRepeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(to, &event);
    }
};

TEST_F(DateChangesTest, ChangesAtAPersonsPaceMakeOneReload)
{
    cek_ana& window = form<cek_ana>();
    DateBox* box = window.tarihboX1;
    const FoldedReload& reloads = reloadsOf(window);
    // A machine busy with other work can stretch a gap between two presses
    // into a pause the changes wait for; each gap the pause ran out in may
    // reload once more, and no other may.
    int stretched = 0;
    // The presses one after another, `apartMs` apart as a person's keys come.
    using Press = std::function<void()>;
    const auto paced = [&reloads, &stretched](const QList<Press>& presses, int apartMs) {
        return [&reloads, &stretched, presses, apartMs] {
            for (qsizetype press = 0; press < presses.size(); ++press) {
                if (press > 0) {
                    const bool waitingForThePause = reloads.pausing();
                    QTest::qWait(apartMs);  // the person's pace, not a wait for the program
                    stretched += waitingForThePause && !reloads.pausing();
                }
                presses[press]();
            }
        };
    };
    const Press up = [box] { QTest::keyClick(box, Qt::Key_Up); };
    const auto digit = [box](char typed) -> Press { return [box, typed] { QTest::keyClick(box, typed); }; };
    struct Pace {
        const char* what;
        std::function<void()> changes;
    };
    const Pace paces[] = {
        {"Up three times, 10 ms apart", paced({up, up, up}, 10)},
        {"Up three times, 40 ms apart", paced({up, up, up}, 40)},
        {"Up held down: the first repeat comes after the pause", [box, &reloads] {
             sendKey(box, QEvent::KeyPress, Qt::Key_Up, false);
             ASSERT_TRUE(waitUntil([&reloads] { return !reloads.pausing(); })) << "the pause never ran out";
             for (int repeat = 0; repeat < 3; ++repeat) {
                 sendKey(box, QEvent::KeyRelease, Qt::Key_Up, true);
                 sendKey(box, QEvent::KeyPress, Qt::Key_Up, true);
                 QTest::qWait(30);  // the key's repeat rate
             }
             sendKey(box, QEvent::KeyRelease, Qt::Key_Up, false);
         }},
        {"the day typed digit by digit", paced({digit('1'), digit('2')}, 40)},
        {"Up once, then the box left with the mouse", [&window] {
             QTest::keyClick(window.tarihboX1, Qt::Key_Up);
             clickInto(window.Text1->activeBox());
         }},
    };
    for (const Pace& pace : paces) {
        SCOPED_TRACE(pace.what);
        startOnTheFirstDay(window);
        stretched = 0;
        const int queriesBefore = cheque_list::queriesRun();
        pace.changes();
        letReloadRun(window);
        EXPECT_GT(box->date(), QDate(2021, 1, 1));
        EXPECT_EQ(listedDates(window), duesFrom(box->date()));
        const int reloads = cheque_list::queriesRun() - queriesBefore;
        EXPECT_GE(reloads, 1);
        EXPECT_LE(reloads, 1 + stretched);
    }
}

// Keys typed while a reload holds the window wait in the event queue, as they
// wait in the window system's, and the box takes every one of them afterwards.
TEST_F(DateChangesTest, DigitsTypedWhileTheListReloadsAreKept)
{
    cek_ana& window = form<cek_ana>();
    startOnTheFirstDay(window);
    bool typed = false;
    QObject::connect(&window.ListView1->rows(), &QAbstractItemModel::modelAboutToBeReset, &window, [&typed] {
        if (std::exchange(typed, true))
            return;
        QWidget* box = QApplication::focusWidget();
        for (const QChar digit : QStringLiteral("04122020")) {
            const Qt::Key key = Qt::Key(Qt::Key_0 + digit.digitValue());
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(digit)));
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(digit)));
        }
    });
    const int queriesBefore = cheque_list::queriesRun();

    // A whole date, then a pause: its reload runs while the next date is typed.
    QTest::keyClicks(window.tarihboX1, QStringLiteral("04012021"));
    // The keys wait in the queue until that reload is over.
    ASSERT_TRUE(waitUntil([&] { return typed && window.tarihboX1->value() == "04.12.2020"; }));
    letReloadRun(window);

    EXPECT_EQ(window.tarihboX1->value(), "04.12.2020");
    EXPECT_EQ(listedDates(window), duesFrom(QDate(2020, 12, 4)));
    EXPECT_EQ(cheque_list::queriesRun() - queriesBefore, 2);
}

// A whole date typed into the start date at a person's pace reloads the list
// once, with that date: no date half-typed over the old one reloads it first.
TEST_F(DateChangesTest, AWholeDateTypedReloadsTheListOnceWithThatDate)
{
    struct Entry {
        const char* shown;
        const char* typed;
        const char* wanted;
    };
    const Entry entries[] = {
        {"15.02.2021", "02.01.2021", "02.01.2021"},
        {"28.02.2021", "04012021", "04.01.2021"},
        {"15.04.2021", "31012021", "31.01.2021"},
        {"15.02.2021", "31022021", "15.02.2021"},  // no date: the list stays
    };
    cek_ana& window = form<cek_ana>();
    DateBox* box = window.tarihboX1;
    QStringList reloadedFrom;
    QObject::connect(&window.ListView1->rows(), &QAbstractItemModel::modelAboutToBeReset, &window,
                     [&] { reloadedFrom << box->value(); });
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.typed);
        window.Text1->activeBox()->setFocus();
        ASSERT_TRUE(box->setValue(QString::fromLatin1(entry.shown)));
        letReloadRun(window);
        reloadedFrom.clear();
        const int queriesBefore = cheque_list::queriesRun();
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        QTest::keyClicks(box, QString::fromLatin1(entry.typed), Qt::NoModifier, 20);
        letReloadRun(window);
        EXPECT_EQ(box->value(), entry.wanted);
        EXPECT_EQ(listedDates(window), duesFrom(box->date()));
        const bool moved = QByteArray(entry.shown) != QByteArray(entry.wanted);
        EXPECT_EQ(cheque_list::queriesRun() - queriesBefore, moved ? 1 : 0);
        EXPECT_EQ(reloadedFrom, moved ? QStringList{entry.wanted} : QStringList{});
    }
}

// An action on the whole list waits for nothing: it finds the list the filters give.
TEST_F(DateChangesTest, AnActionOnTheWholeListRunsTheReloadFirst)
{
    cek_ana& window = form<cek_ana>();
    startOnTheFirstDay(window);
    const int queriesBefore = cheque_list::queriesRun();
    QTest::keyClicks(window.tarihboX1, QStringLiteral("03012021"));
    window.Button39->click();
    EXPECT_EQ(listedDates(window), (QStringList{"15.01.2021", "05.01.2021", "03.01.2021"}));
    EXPECT_EQ(window.Label10->text(), "3");
    EXPECT_EQ(cheque_list::queriesRun() - queriesBefore, 1);
    // The digits' reload was the one that ran: none comes after their pause.
    letReloadRun(window);
    EXPECT_EQ(cheque_list::queriesRun() - queriesBefore, 1);
    EXPECT_TRUE(window.ListView1->isChecked(1));
}

TEST_F(MainWindowTest, EnterInTheSearchBoxHidesTheDetailsAndSelectsTheText)
{
    addCheque({.due = "01.06.2021", .holder = "ALİ VELİ"});
    cek_ana& window = activeMainWindow();
    window.ListView1->itemClick(1);
    EXPECT_TRUE(window.Picture5->isVisible());
    typeSearch(window, "veli");
    pressEnterInSearch(window);
    EXPECT_FALSE(window.Picture5->isVisible());
    EXPECT_EQ(window.ListView1->rowCount(), 1);
    EXPECT_EQ(window.Text1->SelText(), "veli");
}

// The detail panel belongs to a row of the list: a filter that keeps its cheque
// keeps it on show, one that takes the cheque out of the list hides it.
TEST_F(MainWindowTest, TheDetailPanelGoesWhenItsChequeLeavesTheList)
{
    addCheque({.due = "01.06.2021", .bank = "AKBANK"});
    addCheque({.due = "02.06.2021", .bank = "VAKIFBANK", .holder = "AYŞE"});
    cek_ana& window = shownMainWindow();
    ASSERT_EQ(window.ListView1->subItem(1, 2), "VAKIFBANK");
    clickRow(window.ListView1, 1);
    ASSERT_TRUE(window.Picture5->isVisible());

    struct Step {
        const char* bank;
        bool panelShown;
    };
    for (const Step& step : {Step{"VAKIFBANK", true}, Step{"AKBANK", false}}) {
        SCOPED_TRACE(step.bank);
        pick(window.Combo2, step.bank);
        letReloadRun(window);
        EXPECT_EQ(window.Combo2->currentText(), step.bank);
        EXPECT_EQ(window.Picture5->isVisible(), step.panelShown);
        if (step.panelShown)
            EXPECT_EQ(window.Text8->text(), "VAKIFBANK");
    }
}

// The bank window, opened from the main window through TANIMLAR and closed by
// its KAPAT or its title bar: from then on the bank filter lists the banks
// stored, those added there or by another copy while it was open included, and
// none deleted. A chosen bank stays chosen while it is stored; once it is
// deleted, the filter and the list go back to every bank. The list reloads only then.
TEST_F(MainWindowTest, TheBankFilterFollowsTheBankWindowWhenItCloses)
{
    sql("tanimlar.mdb", "insert into BANKALAR (banka_ad, banka_durum, tarih_saat) values ('KUZEY', '0', '')");
    addCheque({.due = "01.06.2021", .bank = "AKBANK"});
    addCheque({.due = "02.06.2021", .bank = "KUZEY"});
    cek_ana& window = shownMainWindow();
    answer = message_box::Yes;  // the bank window's delete question

    using Act = std::function<void(QDialog& bankWindow)>;
    const Act addThereAndByAnotherCopy = [this](QDialog& bankWindow) {
        clickInto(child<Text>(bankWindow, "Text1")->activeBox());
        work("güney");
        QTest::mouseClick(child<QPushButton>(bankWindow, "Button2"), Qt::LeftButton);
        sql("tanimlar.mdb", "insert into BANKALAR (banka_ad, banka_durum, tarih_saat) values ('DOĞU', '0', '')");
    };
    const Act deleteByAnotherCopy = [this](QDialog&) { sql("tanimlar.mdb", "delete from BANKALAR where banka_ad = 'GÜNEY'"); };
    const Act deleteKuzeyThere = [](QDialog& bankWindow) {
        auto* banks = child<ListView>(bankWindow, "ListView1");
        int row = banks->rowCount();
        while (row > 0 && banks->text(row) != "KUZEY")
            --row;
        ASSERT_GT(row, 0);
        clickRow(banks, row);
        QTest::mouseClick(child<QPushButton>(bankWindow, "Button3"), Qt::LeftButton);
    };
    const Act byKapat = [](QDialog& bankWindow) { QTest::mouseClick(child<QPushButton>(bankWindow, "Button4"), Qt::LeftButton); };
    const Act byTitleBar = [](QDialog& bankWindow) { bankWindow.close(); };
    struct Step {
        const char* chosen;
        Act act;
        Act close;
        QStringList listed, notListed;
        const char* chosenAfter;
        QStringList dates;
        int reloads;
    };
    const Step steps[] = {
        {"TÜMÜNÜ GÖSTER", addThereAndByAnotherCopy, byKapat, {"DOĞU", "GÜNEY", "KUZEY"}, {}, "TÜMÜNÜ GÖSTER",
         {"02.06.2021", "01.06.2021"}, 0},
        {"KUZEY", deleteByAnotherCopy, byTitleBar, {"DOĞU", "KUZEY"}, {"GÜNEY"}, "KUZEY", {"02.06.2021"}, 0},
        {"KUZEY", deleteKuzeyThere, byKapat, {"DOĞU"}, {"KUZEY"}, "TÜMÜNÜ GÖSTER", {"02.06.2021", "01.06.2021"}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.listed.join(' ').toStdString());
        if (window.Combo2->currentText() != step.chosen) {
            pick(window.Combo2, step.chosen);
            letReloadRun(window);
        }
        const int queriesBefore = cheque_list::queriesRun();
        QStringList entries;
        QString chosenAfter;
        whileModalIsUp([&window] { QTest::mouseClick(window.Button3, Qt::LeftButton); }, [&](QDialog& chooser) {
            whileModalIsUp([&chooser] { QTest::mouseClick(child<QPushButton>(chooser, "Button1"), Qt::LeftButton); },
                           [&step](QDialog& bankWindow) {
                               step.act(bankWindow);
                               step.close(bankWindow);
                           });
            // The bank window closed, the chooser still open.
            for (int entry = 0; entry < window.Combo2->count(); ++entry)
                entries << window.Combo2->itemText(entry);
            chosenAfter = window.Combo2->currentText();
            QTest::mouseClick(child<QPushButton>(chooser, "Button4"), Qt::LeftButton);
        });
        letReloadRun(window);
        const QStringList stored = column(readerOf("tanimlar.mdb"), "select banka_ad from BANKALAR", "banka_ad");
        EXPECT_EQ(entries.value(0), "TÜMÜNÜ GÖSTER");
        EXPECT_EQ(entries.size(), stored.size() + 1);
        for (const QString& bank : step.listed)
            EXPECT_TRUE(entries.contains(bank)) << bank.toStdString();
        for (const QString& bank : step.notListed)
            EXPECT_FALSE(entries.contains(bank)) << bank.toStdString();
        EXPECT_EQ(chosenAfter, step.chosenAfter);
        EXPECT_EQ(listedDates(window), step.dates);
        EXPECT_EQ(cheque_list::queriesRun() - queriesBefore, step.reloads);
    }
}

TEST_F(MainWindowTest, RowsShowTheirCellsTagAndStatusColour)
{
    const QString red = addCheque({.due = "01.02.2022", .amount = "4250,75", .status = "KARŞILIKSIZ", .description = "kira"});
    const QString gone = addCheque({.due = "01.01.2022", .status = "SİLİNMİŞ"});
    cek_ana& window = form<cek_ana>();
    ListView& list = *window.ListView1;
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.tag(1), red);
    EXPECT_EQ(list.tag(2), gone);
    const QStringList expected{"01.02.2022", "4.250,75", "AKBANK", "MERKEZ", "12345", "1001", "KARŞILIKSIZ",
                               "ALİ VELİ", "AHMET", "kira"};
    for (int column = 0; column < expected.size(); ++column) {
        EXPECT_EQ(list.cellText(1, column), expected[column]);
        EXPECT_EQ(list.columnHeader(column + 1), cheque_list::headers()[column]);
    }
    EXPECT_EQ(list.foreColor(1), 255u);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(list.subItemForeColor(1, n), 255u);
    EXPECT_EQ(list.foreColor(2), 0u);
    EXPECT_EQ(window.CEKIN_DURUM_RENK("KARŞILIKSIZ"), 255.0);
    EXPECT_EQ(window.CEKIN_DURUM_HATIRLATMA("PORTFÖYDE"), 1.0);
    EXPECT_EQ(window.Label6->text(), "2");
    EXPECT_EQ(window.Label8->text(), "4.350,75 TL");
}

// Due dates stored in another shape than "dd.MM.yyyy" (written by hand, by an
// earlier version, or by another tool) are listed under the date they state.
TEST_F(MainWindowTest, AnOddlyWrittenDueDateIsListedUnderTheDateItStates)
{
    addCheque({.due = " 1.2.2024"});
    addCheque({.due = "\t3.2.2024"});
    addCheque({.due = "5/2/2024"});
    // The main window lists from 01.01.2000 to today.
    EXPECT_EQ(listedDates(activeMainWindow()), (QStringList{"5/2/2024", "\t3.2.2024", " 1.2.2024"}));
}

TEST_F(MainWindowTest, TheDefinitionsWindowsRebuildTheListThroughTheHook)
{
    addCheque({.due = "01.02.2022", .status = "KARŞILIKSIZ"});
    cek_ana& window = activeMainWindow();
    ASSERT_EQ(window.ListView1->foreColor(1), 255u);

    sql("tanimlar.mdb", "update CEK_DURUM set durum_renk='16711680' where durum_ad='KARŞILIKSIZ'");
    module_ana::DURUMLARI_YUKLE();
    main_list::reload();
    EXPECT_EQ(window.ListView1->foreColor(1), 16711680u);

    unloadAll();
    main_list::reload();  // no main window any more: nothing happens
}

TEST_F(MainWindowTest, TickedCountAndTotal)
{
    for (const char* amount : {"1.000,00", "250,50", "0,50"})
        addCheque({.due = "01.02.2022", .amount = amount});
    cek_ana& window = activeMainWindow();
    ListModel& rows = window.ListView1->rows();
    rows.flush();  // the rows on screen, as the user sees them
    const auto tickByHand = [&](int row, bool ticked) {
        rows.setData(rows.index(row - 1, 0), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    };
    tickByHand(1, true);
    tickByHand(2, true);
    tickByHand(3, true);
    EXPECT_EQ(window.Label10->text(), "3");
    EXPECT_EQ(window.Label21->text(), "1.251,00");
    tickByHand(2, false);
    EXPECT_EQ(window.Label10->text(), "2");
    EXPECT_EQ(window.Label21->text(), "1.000,50");

    window.Button40->click();
    EXPECT_EQ(window.Label10->text(), "0");
    EXPECT_EQ(window.Label21->text(), "0,00");
    window.Button39->click();
    EXPECT_EQ(window.Label10->text(), "3");
    EXPECT_EQ(window.Label21->text(), "1.251,00");

    // A rebuild drops the ticks and recounts the labels; on an empty list the buttons change nothing.
    window.tarihboX2->setDate(QDate(2001, 1, 1));
    letReloadRun(window);
    EXPECT_EQ(window.ListView1->rowCount(), 0);
    EXPECT_EQ(window.Label10->text(), "0");
    EXPECT_EQ(window.Label21->text(), "0,00");
    window.Button39->click();
    EXPECT_EQ(window.Label10->text(), "0");
    EXPECT_EQ(window.Label21->text(), "0,00");
}

TEST_F(MainWindowTest, ARowClickFillsTheDetailPanel)
{
    addCheque({.due = "03.03.2023", .amount = "4.250,75", .status = "ÖDENECEK", .bank = "QNB", .holder = "CAN",
               .description = "mal bedeli", .number = "555"});
    addCheque({.due = "01.01.2023"});
    cek_ana& window = activeMainWindow();
    EXPECT_FALSE(window.Picture5->isVisible());
    window.ListView1->setSelected(2, true);
    window.ListView1->itemClick(1);
    EXPECT_TRUE(window.Picture5->isVisible());
    EXPECT_EQ(window.tarihBox->value(), "03.03.2023");
    EXPECT_EQ(window.Text2->text(), "4.250,75");
    EXPECT_EQ(window.Text8->text(), "QNB");
    EXPECT_EQ(window.Text9->text(), "MERKEZ");
    EXPECT_EQ(window.Text5->text(), "12345");
    EXPECT_EQ(window.Text3->text(), "555");
    EXPECT_EQ(window.Text7->text(), "ÖDENECEK");
    EXPECT_EQ(window.Text4->text(), "CAN");
    EXPECT_EQ(window.Text6->text(), "mal bedeli");
    EXPECT_FALSE(window.Picture6->isEnabled());
    window.Button10->click();
    EXPECT_FALSE(window.Picture5->isVisible());
}

TEST_F(MainWindowTest, TicksRecountWithoutOpeningTheDetailsAndArrowKeysCarryThem)
{
    addCheque({.due = "03.03.2023", .amount = "1.000,00", .holder = "CAN"});
    addCheque({.due = "02.03.2023", .amount = "250,50", .holder = "AYŞE"});
    addCheque({.due = "01.03.2023", .amount = "0,50", .holder = "ALİ VELİ"});
    cek_ana& window = activeMainWindow();
    ListView& list = *window.ListView1;
    QCoreApplication::processEvents();
    const auto cell = [&](int row, int column) { return list.visualRect(list.model()->index(row - 1, column)); };
    const auto tickBox = [&](int row) { return QPoint(cell(row, 0).left() + 10, cell(row, 0).center().y()); };

    // Ticking rows is an item check: it recounts and opens nothing over the list.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, tickBox(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, tickBox(3));
    EXPECT_EQ(window.Label10->text(), "2");
    EXPECT_EQ(window.Label21->text(), "1.000,50");
    EXPECT_FALSE(window.Picture5->isVisible());

    // A click on a row shows it; the arrow keys carry the panel to the row they reach.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell(1, 1).center());
    EXPECT_TRUE(window.Picture5->isVisible());
    EXPECT_EQ(window.Text4->text(), "CAN");
    struct Step {
        Qt::Key key;
        QString due, amount, holder;
    };
    const Step steps[] = {{Qt::Key_Down, "02.03.2023", "250,50", "AYŞE"},
                          {Qt::Key_Down, "01.03.2023", "0,50", "ALİ VELİ"},
                          {Qt::Key_Home, "03.03.2023", "1.000,00", "CAN"}};
    for (const Step& step : steps) {
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(window.tarihBox->value(), step.due);
        EXPECT_EQ(window.Text2->text(), step.amount);
        EXPECT_EQ(window.Text4->text(), step.holder);
    }
    // Unticking with the panel open leaves the panel on its row.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, tickBox(3));
    EXPECT_EQ(window.Label10->text(), "1");
    EXPECT_EQ(window.Text4->text(), "CAN");
}

TEST_F(MainWindowTest, AColumnClickSortsByThatColumnsKind)
{
    addCheque({.due = "05.03.2024", .amount = "99,00"});
    addCheque({.due = "12.01.2024", .amount = "2.450,75"});
    addCheque({.due = "01.02.2024", .amount = "1.000,00"});
    cek_ana& window = activeMainWindow();
    EXPECT_EQ(listedDates(window), (QStringList{"05.03.2024", "01.02.2024", "12.01.2024"}));
    window.ListView1->columnClick(1);  // order 1: latest first
    EXPECT_EQ(listedDates(window), (QStringList{"05.03.2024", "01.02.2024", "12.01.2024"}));
    window.ListView1->columnClick(1);
    EXPECT_EQ(listedDates(window), (QStringList{"12.01.2024", "01.02.2024", "05.03.2024"}));
    window.ListView1->columnClick(2);  // order 1 on the amount column: smallest first
    EXPECT_EQ(listedDates(window), (QStringList{"05.03.2024", "01.02.2024", "12.01.2024"}));
}

TEST_F(MainWindowTest, TheListFollowsTheWindowSize)
{
    cek_ana& window = activeMainWindow();
    window.resize(1150, 700);
    QCoreApplication::processEvents();
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    EXPECT_EQ(window.ListView1->width(), 1150 + frame.width() - 13);
    EXPECT_EQ(window.ListView1->height(), 700 + frame.height() - 300);
    // Made too small, the window stops at its smallest size, where the list still follows it.
    window.resize(120, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), window.minimumSize());
    EXPECT_EQ(window.ListView1->height(), window.height() + frame.height() - 300);
}

TEST_F(MainWindowTest, AtItsSmallestSizeNoPartOfTheWindowLiesOverAnother)
{
    addCheque({.due = "01.06.2021", .description = "uzun bir açıklama"});
    cek_ana& window = activeMainWindow();
    window.tarihboX1->setDate(QDate(2021, 1, 1));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.ListView1->rowCount(), 1);
    // A person drags the window's corner as far in as it goes.
    window.resize(900, 600);
    QCoreApplication::processEvents();
    QTest::mouseClick(window.ListView1->viewport(), Qt::LeftButton, {},
                      window.ListView1->visualRect(window.ListView1->model()->index(0, 1)).center());
    ASSERT_TRUE(window.Picture5->isVisible());

    const auto place = [&window](const QWidget* part) { return QRect(part->mapTo(&window, QPoint(0, 0)), part->size()); };
    // Within each bar its controls lie whole and apart.
    for (QWidget* bar : {window.Picture1, window.Picture2, window.Picture3}) {
        const QList<QWidget*> parts = bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* part : parts) {
            if (!part->isVisible())
                continue;
            SCOPED_TRACE(part->objectName().toStdString());
            EXPECT_TRUE(window.rect().contains(place(part)));
            EXPECT_GT(part->width(), 0);
            for (QWidget* other : parts) {
                if (other != part && other->isVisible())
                    EXPECT_FALSE(place(part).intersects(place(other))) << other->objectName().toStdString();
            }
        }
    }
    // The list lies between the filter bar and the bottom bar, the detail panel within the list.
    EXPECT_FALSE(place(window.ListView1).intersects(place(window.Picture2)));
    EXPECT_FALSE(place(window.ListView1).intersects(place(window.Picture3)));
    EXPECT_TRUE(place(window.ListView1).contains(place(window.Picture5)));
    EXPECT_TRUE(place(window.Picture5).contains(place(window.Text6)));
    EXPECT_GE(window.Text6->height(), window.Text2->height());
}

TEST_F(MainWindowTest, SpaceOnAnyCellOfARowTicksThatRowAndCountsIt)
{
    addCheque({.due = "01.06.2021", .amount = "1.000,00"});
    addCheque({.due = "02.06.2021", .amount = "250,50"});
    cek_ana& window = activeMainWindow();
    window.tarihboX1->setDate(QDate(2021, 1, 1));
    QCoreApplication::processEvents();
    ASSERT_EQ(listedDates(window), (QStringList{"02.06.2021", "01.06.2021"}));
    const auto clickCell = [&window](int row, int column) {
        const QModelIndex cell = window.ListView1->model()->index(row - 1, column);
        QTest::mouseClick(window.ListView1->viewport(), Qt::LeftButton, {}, window.ListView1->visualRect(cell).center());
    };
    clickCell(2, 1);  // the amount
    QTest::keyClick(window.ListView1, Qt::Key_Space);
    EXPECT_TRUE(window.ListView1->isChecked(2));
    EXPECT_EQ(window.Label10->text(), "1");
    EXPECT_EQ(window.Label21->text(), "1.000,00");
    clickCell(1, 2);  // the bank
    QTest::keyClick(window.ListView1, Qt::Key_Space);
    EXPECT_EQ(window.Label10->text(), "2");
    EXPECT_EQ(window.Label21->text(), "1.250,50");
}

TEST_F(MainWindowTest, ClosingOrKapatEndsTheProgram)
{
    cek_ana& window = activeMainWindow();
    window.Button4->click();
    EXPECT_EQ(endsAsked, 1);
    window.close();
    EXPECT_EQ(endsAsked, 2);
}

TEST_F(MainWindowTest, BackupStartsTheBackupProgramWithoutASecret)
{
    cek_ana& window = form<cek_ana>();
    window.YEDEK_AL();
    EXPECT_EQ(messages(), QStringList{"YEDEKLEME ÜNİTESİNE ULAŞILAMIYOR.."});

    shownBoxes.clear();
    const QString record = file("yedekle-cagrildi.txt");
    QFile program(file("yedekle"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\necho \"$#:$*\" > '%1'\n").arg(record).toUtf8());
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    window.YEDEK_AL();
    EXPECT_TRUE(shownBoxes.isEmpty());
    // The backup program runs on its own: its line is there once it has written it.
    const auto writtenLine = [&record] {
        QFile written(record);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    };
    ASSERT_TRUE(waitUntil([&] { return writtenLine().endsWith('\n'); })) << "the backup program never ran";
    EXPECT_EQ(writtenLine().trimmed(), "0:");
}

}  // namespace

namespace {

class MainWindowButtonsTest : public RegisterFixture {};

TEST_F(MainWindowButtonsTest, StatementWithNothingTickedWarnsAndDefinitionsAndFirmsOpenModally)
{
    cek_ana& window = form<cek_ana>();
    window.Button7->click();
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].title, "UYARI");
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);

    const std::pair<QPushButton*, QString> openers[] = {{window.Button3, "tanimsecfrm"}, {window.Button6, "firma_list"}};
    for (const auto& [button, windowName] : openers) {
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        button->click();
        EXPECT_EQ(opened, windowName);
    }
}

TEST_F(MainWindowButtonsTest, LaterButtonsCarryTheirCaptions)
{
    cek_ana& window = form<cek_ana>();
    const std::pair<QPushButton*, QString> buttons[] = {
        {window.Button1, "YENİ ÇEK KAYIT"}, {window.Button5, "ÇEK BİLGİ DÜZENLE"}, {window.Button2, "SEÇİLİ ÇEKİ SİL"},
        {window.Button3, "TANIMLAR"},       {window.Button4, "KAPAT"},             {window.Button6, "FİRMALAR ve HESAPLAR"},
        {window.Button9, "TCMB  KUR BİLGİLERİ"}, {window.Button8, "ŞİFREMİ DEĞİŞTİR"}, {window.Button7, "YAZICI ÇIKTISI"},
        {window.Button39, "Tümünü Seç"},    {window.Button40, "Tümünü Bırak"},     {window.Button10, "X"},
    };
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(window.findChild<QPushButton*>(button->objectName()), button);
    }
    EXPECT_EQ(window.windowTitle(), "Yarmendo - İşletme Doravist");
    for (const char* name : {"Label9", "Combo1", "Combo2", "tarihboX1", "tarihboX2", "Text1", "ListView1", "Label6",
                             "Label8", "Label10", "Label21", "Picture5", "Picture6", "tarihBox", "Text6", "aicAlphaImage4",
                             "aicAlphaImage5", "Timer1"})
        EXPECT_NE(window.findChild<QObject*>(name), nullptr) << name;
}

}  // namespace

namespace {

class RunningWindowTest : public RegisterFixture {};

TEST_F(RunningWindowTest, ADatabaseFailureIsShownAndTheWindowGoesOn)
{
    addCheque({.due = "01.06.2021"});
    cek_ana& window = form<cek_ana>();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    ASSERT_TRUE(QFile::rename(file("CEKLER.mdb"), file("CEKLER.kayip")));
    window.tarihboX2->setDate(QDate(2022, 1, 1));
    letReloadRun(window);
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_TRUE(shownBoxes[0].text.contains("CEKLER.mdb")) << shownBoxes[0].text.toStdString();
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
    EXPECT_EQ(window.ListView1->rowCount(), 0);
    // No file was made in the missing one's place.
    EXPECT_FALSE(QFile::exists(file("CEKLER.mdb")));

    ASSERT_TRUE(QFile::rename(file("CEKLER.kayip"), file("CEKLER.mdb")));
    window.tarihboX2->setDate(QDate(2022, 1, 2));
    letReloadRun(window);
    EXPECT_EQ(window.ListView1->rowCount(), 1);
}

// Another copy holds the cheque file past the wait while the person reloads:
// the busy message, and a list and labels that agree (nothing listed, nothing
// counted); once the file is free again, Enter brings everything back.
TEST_F(RunningWindowTest, AReloadThatFindsTheFileBusyLeavesNoCountUnderAnEmptyList)
{
    addCheque({.due = "01.06.2021", .amount = "1.000,00", .holder = "ALİ VELİ"});
    addCheque({.due = "02.06.2021", .amount = "250,50", .holder = "AYŞE"});
    cek_ana& window = activeMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kGenerousWaitMs));
    window.Button39->click();  // every row ticked
    ASSERT_EQ(window.Label6->text(), "2");
    ASSERT_EQ(window.Label8->text(), "1.250,50 TL");
    ASSERT_EQ(window.Label10->text(), "2");

    Connection otherCopy;
    otherCopy.Open(connection_strings::dataLayer(file("CEKLER.mdb")));
    otherCopy.Execute("begin exclusive");
    QWidget* search = window.Text1->activeBox();
    clickInto(search);
    QTest::keyClick(search, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("BAŞKA BİR İŞLEMDE KULLANILIYOR")) << messages()[0].toStdString();
    EXPECT_EQ(window.ListView1->rowCount(), 0);
    EXPECT_EQ(window.Label6->text(), "0");
    EXPECT_EQ(window.Label8->text(), "0,00 TL");
    EXPECT_EQ(window.Label10->text(), "0");
    EXPECT_EQ(window.Label21->text(), "0,00");

    otherCopy.Execute("commit");
    otherCopy.Close();
    QTest::keyClick(search, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(window.ListView1->rowCount(), 2);
    EXPECT_EQ(window.Label6->text(), "2");
    EXPECT_EQ(window.Label8->text(), "1.250,50 TL");
}

TEST_F(RunningWindowTest, TheDueWindowSwitchesDirectionAndKeepsItsColours)
{
    addCheque({.direction = 0, .due = dayText(2), .amount = "1.000,00", .status = "ÖDENECEK"});
    addCheque({.direction = 0, .due = dayText(0), .amount = "250,50"});
    const QString issued = addCheque({.direction = 1, .due = dayText(1), .amount = "4.250,75", .status = "TAHSİLE VERİLDİ"});
    module_ana::DURUMLARI_YUKLE();
    bugunku_cekler& due = form<bugunku_cekler>();
    EXPECT_EQ(due.UC_GUNLUK_CEK_KONTROL(0, false), 2);
    EXPECT_EQ(due.Label6->text(), "2");
    EXPECT_EQ(due.Label8->text(), "1.250,50 TL");
    EXPECT_EQ(due.ListView1->text(1), dayText(2));  // latest due date first
    EXPECT_EQ(due.ListView1->foreColor(1), 36095u);

    due.Combo1->setCurrentIndex(1);
    EXPECT_EQ(due.Label6->text(), "1");
    EXPECT_EQ(due.Label8->text(), "4.250,75 TL");
    EXPECT_EQ(due.ListView1->tag(1), issued);
    EXPECT_EQ(due.ListView1->subItemForeColor(1, 9), 16711680u);
    EXPECT_FALSE(due.isVisible());

    // KAPAT unloads it; the next touch loads it on received cheques again.
    due.Button4->click();
    EXPECT_FALSE(formLoaded<bugunku_cekler>());
    EXPECT_EQ(form<bugunku_cekler>().Combo1->currentIndex(), 0);
    EXPECT_EQ(form<bugunku_cekler>().UC_GUNLUK_CEK_KONTROL(1, false), 1);
    EXPECT_EQ(form<bugunku_cekler>().Combo1->currentIndex(), 0);
}

}  // namespace
