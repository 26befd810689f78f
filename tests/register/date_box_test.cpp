#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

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

}  // namespace
