#include <QLineEdit>
#include <QTest>

#include "foundation/ui/DateBox.h"
#include "tests/register/ChequeWindowsFixture.h"

namespace {

class DateBoxTest : public ChequeWindowsFixture {
protected:
    struct Typing {
        const char* what;
        QList<Qt::Key> caretMoves;  // after the click that puts the caret at the left end
        QString digits;
        QString wanted;             // from 20.05.2010
    };

    // Every way of typing, in `box` of the shown, active window.
    static void typeEachWay(DateBox* box)
    {
        const Typing ways[] = {
            {"a whole date from the start", {}, "15032021", "15.03.2021"},
            {"the month after moving into it", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "07", "20.07.2010"},
            {"the year from the end", {Qt::Key_End}, "1999", "20.05.1999"},
            {"the day after Home", {Qt::Key_End, Qt::Key_Home}, "03", "03.05.2010"},
        };
        for (const Typing& way : ways) {
            SCOPED_TRACE(box->objectName().toStdString() + ": " + way.what);
            box->setDate(QDate(2010, 5, 20));
            box->window()->setFocus();
            QLineEdit* edit = box->findChild<QLineEdit*>();
            // A click leaves only the caret (no part selected), where it lands.
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
            ASSERT_TRUE(box->hasFocus());
            for (Qt::Key key : way.caretMoves)
                QTest::keyClick(box, key);
            QTest::keyClicks(box, way.digits);
            EXPECT_EQ(box->value(), way.wanted);
        }
    }

    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(DateBoxTest, EveryDateBoxTakesADateTypedFromTheCaret)
{
    cek_ana& main = activeMainWindow();
    activate(main);
    typeEachWay(main.tarihboX1);
    typeEachWay(main.tarihboX2);

    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        activate(window);
        typeEachWay(static_cast<cek_aliyorum&>(window).tarihBox);
    };
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
}

}  // namespace
