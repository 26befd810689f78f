#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "foundation/ui/DateBox.h"
#include "tests/common/Waiting.h"
#include "tests/register/ChequeWindowsFixture.h"

namespace {

class DateBoxTest : public ChequeWindowsFixture {
protected:
    // Where a click lands in the text "dd.MM.yyyy".
    enum class Landing { Day, Month, Year, RightOfText };

    struct Typing {
        const char* what;
        bool focusFromWindow;   // the window put the focus into the box before the clicks
        QList<Landing> clicks;  // the first into the box while the person has not worked in it
        const char* keys;       // a script for `work`, typed after the clicks
        QString wanted;         // from 20.05.2010
    };

    static QPoint pointOf(QLineEdit* edit, Landing landing)
    {
        const int y = edit->height() / 2;
        if (landing == Landing::RightOfText)
            return QPoint(edit->width() - 3, y);
        // The middle of the part: between its two first characters.
        const int characters = landing == Landing::Day ? 1 : landing == Landing::Month ? 4 : 7;
        return QPoint(3 + QFontMetrics(edit->font()).horizontalAdvance(edit->text().left(characters)), y);
    }

    // Every way of reaching the parts and typing, in `box` of the shown, active window.
    static void typeEachWay(DateBox* box)
    {
        const Typing ways[] = {
            // A click into the box that has not the focus: a whole date, wherever it lands.
            {"a whole date after a click at the left", false, {Landing::Day}, "15032021", "15.03.2021"},
            {"a whole date after a click right of the text", false, {Landing::RightOfText}, "20012027", "20.01.2027"},
            {"a whole date after a click on the month", false, {Landing::Month}, "05032027", "05.03.2027"},
            {"a whole date after a click on the year", false, {Landing::Year}, "11111999", "11.11.1999"},
            // A part clicked in the box without the focus: that part, where the digits go.
            {"the year clicked in the box without the focus", false, {Landing::Year}, "1999{Tab}", "20.05.1999"},
            {"the month clicked in the box without the focus", false, {Landing::Month}, "07{Tab}", "20.07.2010"},
            {"the year clicked, the focus given", true, {Landing::Year}, "2012{Tab}", "20.05.2012"},
            // The same in the box whose focus the window gave it, as on opening.
            {"a whole date after a click on the year, the focus given", true, {Landing::Year}, "20012027", "20.01.2027"},
            {"a whole date after a click on the month, the focus given", true, {Landing::Month}, "05032027",
             "05.03.2027"},
            // A click on a part of the box the person works in: that part alone.
            {"the month clicked in the focused box", false, {Landing::Day, Landing::Month}, "07", "20.07.2010"},
            {"the year clicked in the focused box", false, {Landing::Month, Landing::Year}, "1999", "20.05.1999"},
            {"the day clicked in the focused box", false, {Landing::Year, Landing::Day}, "03", "03.05.2010"},
            // The arrows move between the parts, Home and End to the first and the last.
            {"the month after Right", false, {Landing::Day}, "{Right}07", "20.07.2010"},
            {"the year after Right twice", false, {Landing::Day}, "{Right}{Right}1999", "20.05.1999"},
            {"Right stays on the year", false, {Landing::Day}, "{Right}{Right}{Right}2001", "20.05.2001"},
            {"the month after Left from the year", false, {Landing::Day}, "{End}{Left}11", "20.11.2010"},
            {"the year from the end", false, {Landing::Day}, "{End}1999", "20.05.1999"},
            {"the day after Home", false, {Landing::Day}, "{End}{Home}03", "03.05.2010"},
            {"Up on the part reached", false, {Landing::Day}, "{Right}{Up}", "20.06.2010"},
        };
        for (const Typing& way : ways) {
            SCOPED_TRACE(box->objectName().toStdString() + ": " + way.what);
            box->setDate(QDate(2010, 5, 20));
            box->window()->setFocus();
            ASSERT_FALSE(box->hasFocus());
            if (way.focusFromWindow)
                box->setFocus();
            QLineEdit* edit = box->findChild<QLineEdit*>();
            for (Landing landing : way.clicks)
                QTest::mouseClick(edit, Qt::LeftButton, {}, pointOf(edit, landing));
            ASSERT_TRUE(box->hasFocus());
            work(QString::fromLatin1(way.keys));
            EXPECT_EQ(box->value(), way.wanted);
        }
    }

    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
    }

    // Runs `step` on the main window's two date boxes, then on a new cheque's
    // due date, each in its shown, active window.
    void onEveryDateBox(const std::function<void(DateBox*)>& step)
    {
        cek_ana& main = activeMainWindow();
        activate(main);
        step(main.tarihboX1);
        step(main.tarihboX2);
        onWindow["cek_aliyorum"] = [&step](QDialog& window) {
            activate(window);
            step(static_cast<cek_aliyorum&>(window).tarihBox);
        };
        form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
    }

    static void clickOn(DateBox* box, Landing landing)
    {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, pointOf(edit, landing));
    }

    // How the person comes into the box before typing.
    enum class Arrival {
        ClickOnDay,
        ClickOnMonth,
        ClickOnYear,
        ClickRightOfText,
        Tab,
        ShiftTab,
        TabThenClickOnMonth,
        FocusGiven
    };

    static void leaveAndComeBack(DateBox* box, const char* leave, const char* comeBack)
    {
        box->setFocus();
        work(QString::fromLatin1(leave));
        ASSERT_FALSE(box->hasFocus());
        work(QString::fromLatin1(comeBack));
        ASSERT_TRUE(box->hasFocus());
    }

    static void arrive(DateBox* box, Arrival arrival)
    {
        switch (arrival) {
        case Arrival::ClickOnDay: return clickOn(box, Landing::Day);
        case Arrival::ClickOnMonth: return clickOn(box, Landing::Month);
        case Arrival::ClickOnYear: return clickOn(box, Landing::Year);
        case Arrival::ClickRightOfText: return clickOn(box, Landing::RightOfText);
        case Arrival::FocusGiven: return box->setFocus();
        case Arrival::ShiftTab:
            // Back from the control after the box.
            return leaveAndComeBack(box, "{Tab}", "{Shift+Tab}");
        case Arrival::Tab:
        case Arrival::TabThenClickOnMonth:
            // From the control before the box.
            leaveAndComeBack(box, "{Shift+Tab}", "{Tab}");
            if (arrival == Arrival::TabThenClickOnMonth)
                clickOn(box, Landing::Month);
            return;
        }
    }

    // A date typed, pasted or left half-typed after arriving in the box.
    struct Entry {
        const char* what;
        const char* shown;      // the box's date before, put in by the window
        Arrival arrival;
        const char* keys;       // a script for `work`, with {click day}, {click month}, {click year}, {menu paste}
        const char* clipboard;  // nullptr: not used
        const char* wanted;     // the box's date afterwards
        const char* said;       // the text a message names (the box keeps its date); nullptr: no message
        bool keepsFocus = true;
        int changes = -1;       // how often the date changes; -1: once when it moves, else never
    };

    // Every entry in `box` of the shown, active window: the date afterwards,
    // changed once or not at all, and a message for a date that exists nowhere.
    void enterEachWay(DateBox* box)
    {
        static const Entry entries[] = {
            // Eight digits: the day typed first is not judged against the month shown.
            {"a day 30 over February", "15.02.2026", Arrival::ClickOnYear, "30012026", nullptr, "30.01.2026", nullptr},
            {"a day 30 over February, another year", "28.02.2023", Arrival::ClickOnYear, "30012024", nullptr,
             "30.01.2024", nullptr},
            {"a day 31 over a month of 30", "15.04.2026", Arrival::ClickOnDay, "31052026", nullptr, "31.05.2026", nullptr},
            {"a day 31 over November", "03.11.2026", Arrival::ClickOnMonth, "31122026", nullptr, "31.12.2026", nullptr},
            {"a leap day over a year without one", "28.02.2023", Arrival::Tab, "29022024", nullptr, "29.02.2024",
             nullptr},
            {"a whole date in the box the window gave the focus", "15.04.2026", Arrival::FocusGiven, "31052026", nullptr,
             "31.05.2026", nullptr},
            {"Tab, then a click on the month", "21.10.2027", Arrival::TabThenClickOnMonth, "15012027", nullptr,
             "15.01.2027", nullptr},
            // With dots: a dot ends a part, after two digits it only confirms them.
            {"a date with its dots", "15.02.2026", Arrival::ClickOnYear, "15.01.2027", nullptr, "15.01.2027", nullptr},
            {"a date with its dots after Tab", "15.02.2026", Arrival::Tab, "15.01.2027", nullptr, "15.01.2027", nullptr},
            {"one-digit parts ended by dots", "15.02.2026", Arrival::ClickRightOfText, "1.6.2027", nullptr, "01.06.2027",
             nullptr},
            // A date that exists nowhere: the box keeps its date and says so.
            {"31 February", "28.02.2023", Arrival::ClickOnYear, "31022024", nullptr, "28.02.2023", "31.02.2024"},
            {"31 April", "10.03.2026", Arrival::ClickOnDay, "31042026", nullptr, "10.03.2026", "31.04.2026"},
            {"31 April, then the date meant", "10.03.2026", Arrival::ClickOnDay, "3104202630042026", nullptr,
             "30.04.2026", "31.04.2026"},
            // Pasted: judged whole as well.
            {"a date pasted", "10.03.2026", Arrival::ClickOnMonth, "{Ctrl+V}", "15.03.2026", "15.03.2026", nullptr},
            {"a date pasted over a date half-typed", "10.03.2026", Arrival::ClickOnYear, "12{Ctrl+V}", " 15.03.2026\n",
             "15.03.2026", nullptr},
            {"a date pasted that exists nowhere", "10.03.2026", Arrival::Tab, "{Shift+Ins}", "31.02.2026", "10.03.2026",
             "31.02.2026"},
            {"a date pasted through the box's menu", "10.03.2026", Arrival::ClickOnDay, "{menu paste}", "1.6.2027",
             "01.06.2027", nullptr},
            {"a text pasted through the menu, the day typed before", "10.03.2026", Arrival::ClickOnDay, "15{menu paste}",
             "veli", "15.03.2026", "veli"},
            // Left half-typed: completed from the date shown, when that makes a date.
            {"the day alone, then Tab", "15.04.2026", Arrival::ClickOnDay, "20{Tab}", nullptr, "20.04.2026", nullptr,
             false},
            {"day and month, then Shift+Tab", "15.04.2026", Arrival::Tab, "1.6{Shift+Tab}", nullptr, "01.06.2026",
             nullptr, false},
            {"a year of two digits, then Tab", "15.04.2026", Arrival::Tab, "1.6.27{Tab}", nullptr, "01.06.2027", nullptr,
             false},
            {"a day the month shown lacks, then Tab", "15.04.2026", Arrival::ClickOnDay, "31{Tab}", nullptr,
             "15.04.2026", "31.04.2026"},
            {"a year begun, then Tab", "15.04.2026", Arrival::ClickOnYear, "1.6.202{Tab}", nullptr, "15.04.2026",
             "01.06.202"},
            // The digits go into the part shown selected: the one clicked, whether
            // or not the box had the focus, or the year after Shift+Tab.
            {"a year after a click on it", "20.05.2025", Arrival::ClickOnYear, "2012{Tab}", nullptr, "20.05.2012",
             nullptr, false},
            {"a month after a click on it", "20.05.2025", Arrival::ClickOnMonth, "06{Tab}", nullptr, "20.06.2025",
             nullptr, false},
            {"a year after Shift+Tab", "20.05.2025", Arrival::ShiftTab, "2011{Tab}", nullptr, "20.05.2011", nullptr,
             false},
            {"a year of two digits after a click on it", "20.05.2025", Arrival::ClickOnYear, "12{Tab}", nullptr,
             "20.05.2012", nullptr, false},
            {"a month of one digit after a click on it", "20.05.2025", Arrival::ClickOnMonth, "3{Tab}", nullptr,
             "20.03.2025", nullptr, false},
            {"a year after a click on the month, then the year", "20.05.2025", Arrival::ClickOnMonth,
             "{click year}2008{Tab}", nullptr, "20.05.2008", nullptr, false},
            // Read whole when only the day makes sense of it: eight digits, dots
            // past the year, a month no year has.
            {"eight digits after a click on the year", "20.05.2025", Arrival::ClickOnYear, "20012027", nullptr,
             "20.01.2027", nullptr},
            {"eight digits after a click on the month", "20.05.2025", Arrival::ClickOnMonth, "15012027", nullptr,
             "15.01.2027", nullptr},
            {"eight digits after Shift+Tab", "20.05.2025", Arrival::ShiftTab, "05122024", nullptr, "05.12.2024",
             nullptr},
            {"a date with its dots after Shift+Tab", "20.05.2025", Arrival::ShiftTab, "1.6.2027", nullptr, "01.06.2027",
             nullptr},
            {"a month no year has, then Tab", "20.05.2025", Arrival::ClickOnMonth, "25{Tab}", nullptr, "25.05.2025",
             nullptr, false},
            // A year left unfinished is no year, and no day either.
            {"a year of three digits, then Tab", "20.05.2025", Arrival::ClickOnYear, "201{Tab}", nullptr, "20.05.2025",
             "20.05.201"},
            // Corrections while typing; Escape leaves the typing as it is.
            {"two digits taken back", "15.04.2026", Arrival::ClickOnYear, "1504{Backspace}{Backspace}032026", nullptr,
             "15.03.2026", nullptr},
            {"Escape in the middle", "15.04.2026", Arrival::ClickOnYear, "15{Escape}032026", nullptr, "15.03.2026",
             nullptr},
            // A part picked once typing began changes alone.
            {"the year clicked in the box clicked into", "15.04.2026", Arrival::ClickOnMonth, "{click year}1999", nullptr,
             "15.04.1999", nullptr},
            {"a whole date, then a month too short for its day", "15.04.2026", Arrival::ClickOnMonth,
             "31052026{click month}06{Tab}", nullptr, "31.05.2026", "31.06.2026"},
            // Typed on past the part picked: a whole date after all. The part
            // picked changes first, as it fills.
            {"a whole date over the year clicked in the box clicked into", "15.04.2026", Arrival::ClickOnMonth,
             "{click year}30012024", nullptr, "30.01.2024", nullptr, true, 2},
            {"a whole date over the month clicked in the box clicked into", "15.04.2026", Arrival::ClickOnDay,
             "{click month}05032027", nullptr, "05.03.2027", nullptr, true, 2},
            {"no date over the year clicked: the date before it comes back", "15.04.2026", Arrival::ClickOnMonth,
             "{click year}31022024", nullptr, "15.04.2026", "31.02.2024", true, 2},
        };
        const std::map<QString, std::function<void()>> steps{
            {"click day", [box] { clickOn(box, Landing::Day); }},
            {"click month", [box] { clickOn(box, Landing::Month); }},
            {"click year", [box] { clickOn(box, Landing::Year); }},
            {"menu paste", [box] { pasteThroughBoxMenu(box); }},
        };
        for (const Entry& entry : entries) {
            SCOPED_TRACE(box->objectName().toStdString() + ": " + entry.what);
            box->window()->setFocus();
            ASSERT_FALSE(box->hasFocus());
            ASSERT_TRUE(box->setValue(QString::fromLatin1(entry.shown)));
            if (entry.clipboard)
                QGuiApplication::clipboard()->setText(QString::fromLatin1(entry.clipboard));
            const qsizetype messagesBefore = shownBoxes.size();
            QSignalSpy changes(box, &DateBox::dateChanged);

            arrive(box, entry.arrival);
            work(QString::fromLatin1(entry.keys), steps);
            EXPECT_EQ(box->value(), entry.wanted);
            EXPECT_EQ(box->hasFocus(), entry.keepsFocus);
            if (entry.said) {
                const bool told = waitUntil([&] { return shownBoxes.size() > messagesBefore; });
                EXPECT_TRUE(told) << "nothing said";
                const QString said = told ? shownBoxes.at(messagesBefore).text : QString();
                EXPECT_TRUE(said.contains(QString::fromLatin1(entry.said))) << said.toStdString();
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(shownBoxes.size(), messagesBefore + (entry.said ? 1 : 0));
            // The date changes once, to the date typed, and never through another.
            const bool moved = QByteArray(entry.wanted) != QByteArray(entry.shown);
            EXPECT_EQ(changes.size(), entry.changes >= 0 ? entry.changes : moved ? 1 : 0);
        }
    }

    // Right-clicks into the box and lets `step` work its menu, which must close
    // it. The box runs its menu until it closes, so the step runs from within.
    // Returns whether a menu came up.
    static bool workBoxMenu(DateBox* box, const std::function<void(QMenu*, QLineEdit*)>& step)
    {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        bool up = false;
        QTimer worker;
        QObject::connect(&worker, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || up)
                return;
            up = true;
            step(menu, edit);
        });
        worker.start(10);
        const QPoint at = edit->rect().center();
        QTest::mouseClick(edit, Qt::RightButton, {}, at);
        if (!up) {
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
            QCoreApplication::sendEvent(edit, &request);
        }
        // The window takes the keyboard back from the closed menu, and the box
        // its focus (the window system of the tests needs asking).
        QWidget* window = box->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, kGenerousWaitMs));
        EXPECT_TRUE(waitUntil([box] { return box->hasFocus(); }));
        return up;
    }

    // Right-clicks into the box and clicks the paste entry of its menu.
    static void pasteThroughBoxMenu(DateBox* box)
    {
        bool clicked = false;
        const bool up = workBoxMenu(box, [&clicked](QMenu* menu, QLineEdit* edit) {
            QAction* paste = pasteEntry(menu, edit);
            if (!paste) {
                menu->close();
                return;
            }
            clicked = true;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        });
        EXPECT_TRUE(up && clicked) << "no menu with a paste entry";
    }

    // A wheel turned over the box: the text under the pointer takes no wheel and
    // passes it on to the box. Returns whether the box kept it.
    static bool turnWheelOver(DateBox* box)
    {
        const QPointF at = box->rect().center();
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &wheel);
        return wheel.isAccepted();
    }
};

TEST_F(DateBoxTest, EveryDateBoxTakesAWholeDateAfterAClickAndAPartTheClickOrTheArrowsReach)
{
    cek_ana& main = activeMainWindow();
    activate(main);
    typeEachWay(main.tarihboX1);
    typeEachWay(main.tarihboX2);

    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        activate(window);
        DateBox* due = static_cast<cek_aliyorum&>(window).tarihBox;
        // The window opens with the focus in the due date: a click on the year, then a whole date.
        ASSERT_TRUE(due->hasFocus());
        QLineEdit* edit = due->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, pointOf(edit, Landing::Year));
        work("20012027");
        EXPECT_EQ(due->value(), "20.01.2027");
        // Once the person works in the box, a click on the year picks the year alone.
        QTest::mouseClick(edit, Qt::LeftButton, {}, pointOf(edit, Landing::Year));
        work("2030");
        EXPECT_EQ(due->value(), "20.01.2030");
        typeEachWay(due);
    };
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
}

TEST_F(DateBoxTest, TabAndShiftTabLeaveEveryDateBoxWithItsDateUnchanged)
{
    cek_ana& main = activeMainWindow();
    activate(main);
    main.tarihboX1->setDate(QDate(2010, 5, 20));
    main.tarihboX2->setDate(QDate(2011, 6, 21));
    const auto focused = [] { return QApplication::focusWidget(); };
    main.Combo1->setFocus(Qt::TabFocusReason);
    // From the direction filter through both dates to the bank filter and back.
    const std::pair<const char*, QWidget*> mainSteps[] = {
        {"{Tab}", main.tarihboX1},       {"{Tab}", main.tarihboX2},       {"{Tab}", main.Combo2},
        {"{Shift+Tab}", main.tarihboX2}, {"{Shift+Tab}", main.tarihboX1}, {"{Shift+Tab}", main.Combo1},
        {"{Tab}{Right}{Tab}", main.tarihboX2}, {"{Backtab}", main.tarihboX1},
    };
    for (const auto& [keys, reached] : mainSteps) {
        SCOPED_TRACE(keys);
        work(QString::fromLatin1(keys));
        EXPECT_EQ(focused(), reached) << (focused() ? focused()->objectName().toStdString() : "none");
    }
    EXPECT_EQ(main.tarihboX1->value(), "20.05.2010");
    EXPECT_EQ(main.tarihboX2->value(), "21.06.2011");

    // The cheque window opens with the focus in its due date: Tab, then the amount.
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& cheque = static_cast<cek_aliyorum&>(window);
        activate(cheque);
        ASSERT_EQ(focused(), cheque.tarihBox);
        work("{Tab}750");
        EXPECT_EQ(cheque.tarihBox->value(), dayText(0));
        EXPECT_TRUE(cheque.Text1->isAncestorOf(focused()));
        work("{Shift+Tab}");
        EXPECT_EQ(focused(), cheque.tarihBox);
        EXPECT_EQ(cheque.Text1->text(), "750,00");
        work("{Right}{Shift+Tab}");
        EXPECT_NE(focused(), cheque.tarihBox);
        EXPECT_EQ(cheque.tarihBox->value(), dayText(0));
    };
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
}

TEST_F(DateBoxTest, AWholeDateTypedOrPastedIsThatDateAndOneThatExistsNowhereIsRefused)
{
    cek_ana& main = activeMainWindow();
    activate(main);
    enterEachWay(main.tarihboX1);
    enterEachWay(main.tarihboX2);

    // A cheque opened for change: the window opens with the focus in its due date.
    const QString id = addCheque({.due = "15.02.2026"});
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& cheque = static_cast<cek_aliyorum&>(window);
        activate(cheque);
        DateBox* due = cheque.tarihBox;
        ASSERT_TRUE(due->hasFocus());
        ASSERT_EQ(due->value(), "15.02.2026");
        work("30012026");
        EXPECT_EQ(due->value(), "30.01.2026");
        enterEachWay(due);
        // What was typed after a click on the year is what is stored.
        ASSERT_TRUE(due->setValue("15.02.2026"));
        cheque.Text1->setFocus();
        clickOn(due, Landing::Year);
        work("31052026");
        QTest::mouseClick(cheque.Button2, Qt::LeftButton);
    };
    form<cek_aliyorum>().CEK_AL_FORM(true, id, 0);
    EXPECT_EQ(storedFields(id).value(1), "31.05.2026");
}

TEST_F(DateBoxTest, TheWheelChangesOnlyTheDateBoxThatHasTheFocus)
{
    cek_ana& main = activeMainWindow();
    activate(main);
    for (DateBox* box : {main.tarihboX1, main.tarihboX2}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->setValue("15.04.2026"));
        main.Text1->activeBox()->setFocus();
        EXPECT_FALSE(turnWheelOver(box)) << "the wheel goes on to the window";
        EXPECT_EQ(box->value(), "15.04.2026");
        EXPECT_TRUE(main.Text1->activeBox()->hasFocus());
        // In the box the person works in, the wheel turns the part picked.
        clickOn(box, Landing::Day);
        EXPECT_TRUE(turnWheelOver(box));
        EXPECT_EQ(box->value(), "16.04.2026");
        // The part a click brings the focus to, or Shift+Tab: the year.
        main.Text1->activeBox()->setFocus();
        clickOn(box, Landing::Year);
        EXPECT_TRUE(turnWheelOver(box));
        EXPECT_EQ(box->value(), "16.04.2027");
        arrive(box, Arrival::ShiftTab);
        EXPECT_TRUE(turnWheelOver(box));
        EXPECT_EQ(box->value(), "16.04.2028");
    }
}

TEST_F(DateBoxTest, EveryYearAndMonthTypedGoesIntoThePartShownSelected)
{
    // The years and months whose digits would also make a day and a month.
    const auto typeEach = [](DateBox* box) {
        for (int year = 2001; year <= 2012; ++year) {
            for (const Arrival arrival : {Arrival::ClickOnYear, Arrival::ShiftTab}) {
                SCOPED_TRACE(box->objectName().toStdString() + ": " + std::to_string(year));
                box->window()->setFocus();
                ASSERT_TRUE(box->setValue("20.05.2025"));
                arrive(box, arrival);
                EXPECT_EQ(box->findChild<QLineEdit*>()->selectedText(), "2025");
                work(QString::number(year) + "{Tab}");
                EXPECT_EQ(box->value(), QStringLiteral("20.05.%1").arg(year));
            }
        }
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(box->objectName().toStdString() + ": month " + std::to_string(month));
            box->window()->setFocus();
            ASSERT_TRUE(box->setValue("20.05.2025"));
            arrive(box, Arrival::ClickOnMonth);
            EXPECT_EQ(box->findChild<QLineEdit*>()->selectedText(), "05");
            const QString typed = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            work(typed + "{Tab}");
            EXPECT_EQ(box->value(), QStringLiteral("20.%1.2025").arg(typed));
        }
    };
    onEveryDateBox(typeEach);
}

// What a person types into the due date, come from another box by a click or
// Shift+Tab, is what KAYDET stores, the click on KAYDET ending the typing.
TEST_F(DateBoxTest, TheChequeWindowStoresTheDateTypedIntoThePartShownSelected)
{
    struct Story {
        const char* what;
        const char* keys;  // a script for `work`, with {click Text1}, {click Text2}, {click month}, {click year}
        const char* stored;
    };
    const Story stories[] = {
        {"the year clicked from the cheque number", "{click Text2}{click year}2012{Tab}", "20.11.2012"},
        {"the month clicked from the cheque number", "{click Text2}{click month}06{Tab}", "20.06.2024"},
        {"Shift+Tab from the amount, then the year", "{click Text1}{Shift+Tab}2011{Tab}", "20.11.2011"},
        {"the year clicked, then KAYDET at once", "{click Text2}{click year}2012", "20.11.2012"},
        {"eight digits after a click on the year", "{click Text2}{click year}15012025", "15.01.2025"},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.what);
        const QString id = addCheque({.due = "20.11.2024"});
        onWindow["cek_aliyorum"] = [&](QDialog& window) {
            auto& cheque = static_cast<cek_aliyorum&>(window);
            activate(cheque);
            DateBox* due = cheque.tarihBox;
            work(QString::fromLatin1(story.keys),
                 {{"click Text1", [&] { clickInto(cheque.Text1->activeBox()); }},
                  {"click Text2", [&] { clickInto(cheque.Text2->activeBox()); }},
                  {"click month", [due] { clickOn(due, Landing::Month); }},
                  {"click year", [due] { clickOn(due, Landing::Year); }}});
            QTest::mouseClick(cheque.Button2, Qt::LeftButton);
        };
        form<cek_aliyorum>().CEK_AL_FORM(true, id, 0);
        EXPECT_EQ(storedFields(id).value(1), story.stored);
    }
    EXPECT_TRUE(shownBoxes.isEmpty());
}

// A due date that exists nowhere, typed and left by a click on KAYDET, stops
// the save as a refused Tab stops the focus: the message comes first, the
// window stays open with the focus in the date box, and nothing is stored and
// no password asked.
TEST_F(DateBoxTest, ADateRefusedAsKaydetIsClickedStopsTheSaveBeforeAnythingIsAskedOrStored)
{
    password = "ahmet-1";  // a password asked would be given, and the cheque stored
    // Clicks the day of the due date, types "3102" and clicks KAYDET.
    const auto typeNoDateAndSave = [this](cek_aliyorum& cheque, const QString& shown) {
        QPointer<cek_aliyorum> up = &cheque;
        const qsizetype messagesBefore = shownBoxes.size();
        bool openWhenSaid = false;
        QStringList openedWhenSaid;
        whileShown = [&](const message_box::Shown&) {
            openWhenSaid = up && up->isVisible();
            openedWhenSaid = opened;
        };
        clickOn(cheque.tarihBox, Landing::Day);
        work("3102");
        QTest::mouseClick(cheque.Button2, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return shownBoxes.size() > messagesBefore; })) << "nothing said";
        QCoreApplication::processEvents();
        whileShown = {};
        ASSERT_EQ(shownBoxes.size(), messagesBefore + 1);
        const QString year = shown.right(4);
        EXPECT_EQ(shownBoxes.last().text,
                  QStringLiteral("31.02.%1 GEÇERLİ BİR TARİH DEĞİL.\nTARİH %2 OLARAK KALDI.").arg(year, shown));
        EXPECT_TRUE(openWhenSaid);
        EXPECT_EQ(openedWhenSaid, QStringList{"cek_aliyorum"});
        ASSERT_TRUE(up && up->isVisible()) << "the window closed";
        EXPECT_TRUE(cheque.tarihBox->hasFocus());
        EXPECT_EQ(cheque.tarihBox->value(), shown);
        EXPECT_EQ(opened, QStringList{"cek_aliyorum"});
    };

    // A cheque opened for change, its number changed too.
    const QString id = addCheque({.due = "20.12.2024"});
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& cheque = static_cast<cek_aliyorum&>(window);
        activate(cheque);
        clickInto(cheque.Text2->activeBox());
        work("{End}7");
        typeNoDateAndSave(cheque, "20.12.2024");
    };
    form<cek_aliyorum>().CEK_AL_FORM(true, id, 0);
    EXPECT_EQ(storedFields(id).value(1), "20.12.2024");
    EXPECT_EQ(storedFields(id).value(3), "1001");

    // A new cheque: no password asked, nothing stored; the date typed again is saved.
    opened.clear();
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& cheque = static_cast<cek_aliyorum&>(window);
        activate(cheque);
        fillValidCheque(cheque);
        typeNoDateAndSave(cheque, dayText(0));
        EXPECT_EQ(confirmations, 0);
        EXPECT_EQ(chequeCount(), 1);
        work("28022024");
        QTest::mouseClick(cheque.Button2, Qt::LeftButton);
    };
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
    EXPECT_EQ(opened, (QStringList{"cek_aliyorum", "guvenlikgecidi"}));
    EXPECT_EQ(chequeCount(), 2);
    EXPECT_EQ(storedFields(lastChequeId()).value(1), "28.02.2024");
}

TEST_F(DateBoxTest, AReadOnlyDateBoxTakesNoTypingAndNoPaste)
{
    const auto tryEach = [this](DateBox* box) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setReadOnly(true);
        box->window()->setFocus();
        ASSERT_TRUE(box->setValue("15.04.2026"));
        QGuiApplication::clipboard()->setText("01.06.2027");
        QSignalSpy changes(box, &DateBox::dateChanged);
        clickOn(box, Landing::Day);
        work("31052026");
        clickOn(box, Landing::Year);
        work("2012{Tab}");
        box->setFocus();
        work("{Ctrl+V}{Shift+Ins}");
        bool pasteOffered = false;
        EXPECT_TRUE(workBoxMenu(box, [&pasteOffered](QMenu* menu, QLineEdit* edit) {
            const QAction* paste = pasteEntry(menu, edit);
            pasteOffered = paste && paste->isEnabled();
            menu->close();
        }));
        EXPECT_FALSE(pasteOffered);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->value(), "15.04.2026");
        EXPECT_EQ(changes.size(), 0);
        EXPECT_TRUE(shownBoxes.isEmpty());
    };
    onEveryDateBox(tryEach);
}

}  // namespace
