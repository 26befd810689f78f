#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "tests/common/Waiting.h"
#include "tests/definitions/FirmWindowsFixture.h"

namespace {

// Enter in the firm and account windows presses no button: it neither opens,
// saves nor closes anything.
class EnterKeyTest : public FirmWindowsFixture {
protected:
    void SetUp() override
    {
        FirmWindowsFixture::SetUp();
        setBranches({"KADIKÖY", "KOZYATAĞI"});
        firm = addFirm("KUZEY");
        addAccount(firm, "KUZEY A.Ş.");
        addFirm("ADA");
    }

    struct Pressed {
        QString opened;          // the window that Enter opened (closed again at once), if any
        bool stillOpen = false;  // whether the window Enter was pressed in is still open
    };

    // Makes `window` active, lets `prepare` put the focus into it and type, then
    // presses Enter where the focus is; `look` sees the window afterwards if it is
    // still open, before it is closed.
    static Pressed pressEnter(QDialog& window, const std::function<void()>& prepare,
                              const std::function<void()>& look = {})
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
        prepare();
        QPointer<QDialog> pressedIn = &window;
        auto result = std::make_shared<Pressed>();
        // A window that Enter opens runs its own loop; this ends it.
        QTimer::singleShot(0, [result, pressedIn] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != pressedIn) {
                result->opened = modal->objectName();
                modal->close();
            }
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // What the key posted (a window closing, the check above) runs as the event loop turns.
        QCoreApplication::processEvents();
        result->stillOpen = pressedIn && pressedIn->isVisible();
        if (result->stillOpen) {
            if (look)
                look();
            pressedIn->reject();
        }
        return *result;
    }

    static void focusList(ListView* list, int row)
    {
        list->setSelected(row, true);
        list->setFocus(Qt::MouseFocusReason);
    }

    int accountCount() { return column(readerOf("firmalar.mdb"), "select count(*) as n from HESAPLAR", "n").value(0).toInt(); }

    QString firm;
};

TEST_F(EnterKeyTest, OnASelectedRowOfTheFirmAndAccountListsOpensNothing)
{
    Pressed inFirms;
    whenShown([&] { inFirms = pressEnter(form<firma_list>(), [&] { focusList(list<firma_list>(), 2); }); });
    form<firma_list>().FirmaFormunuAc();
    EXPECT_EQ(inFirms.opened, "");
    EXPECT_TRUE(inFirms.stillOpen);

    Pressed inAccounts;
    whenShown([&] { inAccounts = pressEnter(form<FIRMA_HESAPLARI>(), [&] { focusList(list<FIRMA_HESAPLARI>(), 1); }); });
    form<FIRMA_HESAPLARI>().FIRMA_HESAPLARI_FORMU(firm, "KUZEY");
    EXPECT_EQ(inAccounts.opened, "");
    EXPECT_TRUE(inAccounts.stillOpen);
}

TEST_F(EnterKeyTest, AcceptingTheBranchCompletionWithEnterKeepsTheAccountEditorOpen)
{
    Pressed pressed;
    QString branch;
    whenShown([&] {
        auto* box = control<yeni_hesapTanimla, QComboBox>("Combo3");
        pressed = pressEnter(
            form<yeni_hesapTanimla>(),
            [&] {
                control<yeni_hesapTanimla, Text>("Text3")->setText("ali");
                control<yeni_hesapTanimla, QComboBox>("Combo2")->setCurrentIndex(0);
                control<yeni_hesapTanimla, Text>("Text4")->setText("TR 1");
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(box->lineEdit(), "kad");
                EXPECT_EQ(box->currentText(), "KADIKÖY");
            },
            [&] { branch = box->currentText(); });
    });
    form<yeni_hesapTanimla>().YeniHesapTanimla(firm, false, QString());

    EXPECT_TRUE(pressed.stillOpen);
    EXPECT_EQ(pressed.opened, "");
    EXPECT_EQ(branch, "KADIKÖY");
    EXPECT_EQ(accountCount(), 1);
}

}  // namespace
