#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "foundation/ui/DateBox.h"
#include "tests/common/Waiting.h"
#include "tests/register/ChequeWindowsFixture.h"

namespace {

// Every Text box of the cheque window and the main window's search box, worked
// as a person works them: the mouse into a box that has not the focus, the
// caret moved and text selected with the keys, a trip to another program and
// to the box's own menu in between, a paste through that menu, and the focus
// leaving in each way it can.
class TypingTest : public ChequeWindowsFixture {
protected:
    void TearDown() override
    {
        otherWindow.reset();
        ChequeWindowsFixture::TearDown();
    }

    // One box's story. `keys` is a script for `work`: keys, and the steps
    // {click} into the box, {all selected} (the whole text must be selected now),
    // {away} to another program and back, {menu} opened and closed with Escape,
    // {menu paste}, and for leaving also {click <box>}, {program focus} (the
    // window moves the focus on) and {other window} (a window of the program
    // takes the focus).
    struct Story {
        const char* window;
        const char* box;
        const char* start;      // put in by the window while the box has not the focus
        const char* clipboard;  // nullptr: not used
        const char* keys;
        const char* shown;      // before leaving
        const char* leaving;
        const char* left;       // after leaving
    };

    void tell(QWidget& window, QWidget* elsewhere, const Story& story)
    {
        SCOPED_TRACE(std::string(story.box) + ": " + story.keys + " " + story.leaving);
        if (otherWindow)
            otherWindow->hide();
        activate(window);
        elsewhere->setFocus();
        auto* box = child<Text>(window, story.box);
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromUtf8(story.start));
        if (story.clipboard)
            QApplication::clipboard()->setText(QString::fromUtf8(story.clipboard));

        std::map<QString, std::function<void()>> steps{
            {"click", [box] { clickInto(box->activeBox()); }},
            {"all selected", [box] { EXPECT_EQ(box->SelText(), box->text()) << "not the whole text selected"; }},
            {"away", [&window] { awayAndBack(&window); }},
            {"menu", [box] { openAndCloseContextMenu(box->activeBox()); }},
            {"menu paste", [box] { pasteThroughMenu(box->activeBox()); }},
            {"program focus", [elsewhere] { elsewhere->setFocus(); }},
            {"other window", [this] {
                 if (!otherWindow) {
                     otherWindow = std::make_unique<QDialog>();
                     new QLineEdit(otherWindow.get());
                 }
                 activate(*otherWindow);
             }},
        };
        for (Text* each : window.findChildren<Text*>())
            steps[QStringLiteral("click ") + each->objectName()] = [each] { clickInto(each->activeBox()); };

        work(QString::fromUtf8(story.keys), steps);
        EXPECT_EQ(QApplication::focusWidget(), box->activeBox());
        EXPECT_EQ(box->text().toStdString(), story.shown);
        work(QString::fromUtf8(story.leaving), steps);
        EXPECT_NE(QApplication::focusWidget(), box->activeBox());
        EXPECT_EQ(box->text().toStdString(), story.left);
    }

    // The window shown and active, so that the focus and the mouse work on it.
    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
    }

    std::unique_ptr<QDialog> otherWindow;
};

TEST_F(TypingTest, EveryTextBoxKeepsTheCaretSelectionAndPasteLimitsUntilTheFocusReallyLeaves)
{
    const Story stories[] = {
        // The amount: corrections in the middle, a trip away, the menu's paste.
        {"cek_aliyorum", "Text1", "0,00", nullptr, "{click}{all selected}1250,50{Home}{Right}{Right}{Backspace}3",
         "1350,50", "{Tab}", "1.350,50"},
        {"cek_aliyorum", "Text1", "0,00", nullptr, "{click}1234{away}5{menu}6", "123456", "{click Text2}",
         "123.456,00"},
        {"cek_aliyorum", "Text1", "2.500,00", nullptr, "{click}{all selected}{End}{Shift+Left}{Shift+Left}75",
         "2500,75", "{Shift+Tab}", "2.500,75"},
        {"cek_aliyorum", "Text1", "0,00", "1.234,56", "{click}{menu paste}", "1.234,56", "{other window}", "1.234,56"},
        {"cek_aliyorum", "Text1", "0,00", "12345678901234567890", "{click}{menu paste}", "1234567890123",
         "{program focus}", "1.234.567.890.123,00"},
        {"cek_aliyorum", "Text1", "0,00", "12a", "{click}{menu paste}", "0", "{Tab}", "0,00"},
        // The cheque number, the holder and the account number: free text.
        {"cek_aliyorum", "Text2", "A-77", nullptr, "{click}{all selected}B-12{Home}{Shift+Right}{Shift+Right}C", "C12",
         "{Tab}", "C12"},
        {"cek_aliyorum", "Text3", "ali veli", nullptr, "{click}{Home}xy{away}z", "xyzali veli", "{program focus}",
         "xyzali veli"},
        {"cek_aliyorum", "Text3", "ali veli", " can", "{click}{End}{menu paste}{menu}!", "ali veli can!",
         "{click Text4}", "ali veli can!"},
        {"cek_aliyorum", "Text4", "TR 55", nullptr, "{click}{End}{Left}{Left}0{menu}1", "TR 0155", "{click Text3}",
         "TR 0155"},
        {"cek_aliyorum", "Text4", "TR 55", nullptr, "{click}{Home}{Shift+End}{away}TR 66", "TR 66", "{other window}",
         "TR 66"},
        // The description: a multi-line box.
        {"cek_aliyorum", "Text5", "ilk satır", nullptr, "{click}{all selected}yeni{Ctrl+Home}x{away}y", "xyyeni",
         "{Tab}", "xyyeni"},
        {"cek_aliyorum", "Text5", "ilk satır", " ek", "{click}{Ctrl+End}{menu paste}{menu}!", "ilk satır ek!",
         "{Shift+Tab}", "ilk satır ek!"},
        // The main window's search box.
        {"cek_ana", "Text1", "ali", nullptr, "{click}{all selected}{End}{Left}x{away}y{menu}z", "alxyzi", "{Tab}",
         "alxyzi"},
        {"cek_ana", "Text1", "ali", "veli", "{click}{menu paste}", "veli", "{program focus}", "veli"},
    };

    cek_ana& main = activeMainWindow();
    activate(main);
    for (const Story& story : stories) {
        if (QByteArray(story.window) == "cek_ana")
            tell(main, main.Combo1, story);
    }

    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& cheque = static_cast<cek_aliyorum&>(window);
        activate(cheque);
        for (const Story& story : stories) {
            if (QByteArray(story.window) == "cek_aliyorum")
                tell(cheque, cheque.tarihBox, story);
        }
        // What was typed after a click into the amount is what is stored.
        fillValidCheque(cheque);
        cheque.Text1->setText("0,00");
        clickInto(cheque.Text1->activeBox());
        work("1250");
        QTest::mouseClick(cheque.Button2, Qt::LeftButton);
    };
    password = "ahmet-1";
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
    EXPECT_EQ(opened, (QStringList{"cek_aliyorum", "guvenlikgecidi"}));
    EXPECT_EQ(storedFields(lastChequeId()).value(2), "1.250,00");
}

}  // namespace
