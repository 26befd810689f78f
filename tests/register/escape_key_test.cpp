/*
 * Checks that Escape, in each window where a record is typed, closes only a pop-up or takes back a
 * suggested branch, leaving the window open and the typed text in place. Each Window entry is
 * opened through whileModalIsUp, whose callback runs typeAndEscape on the shown dialog and fills a
 * Seen. The test reads the Seen once open has returned. TearDown unloads the forms these tests
 * reach through form<T>() before the base teardown runs.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "definitions/bankalar.h"
#include "definitions/cek_durumlari.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/yeni_hesapTanimla.h"
#include "definitions/yeni_user.h"
#include "definitions/yenifirma_ekle.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/DateBox.h"
#include "foundation/ui/Forms.h"
#include "register/SifreDegis.h"
#include "register/cheques/cek_aliyorum.h"
#include "tests/common/WindowDriving.h"
#include "tests/register/RegisterFixture.h"

namespace {

// Escape in a window where a person types a record closes a pop-up or takes
// back a suggested branch, and otherwise nothing: the typed fields stay. Each window is opened the way the
// program opens it, really shown and modal.
class EscapeKeyTest : public RegisterFixture {
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        // Both branches start with İ, so typing "ist" must pick İSTANBUL over İZMİR by its third
        // letter.
        setBranches({"İSTANBUL", "İZMİR"});
    }
    void TearDown() override
    {
        unloadForm<cek_aliyorum>();
        unloadForm<yeni_hesapTanimla>();
        unloadForm<yenifirma_ekle>();
        unloadForm<yeni_user>();
        unloadForm<cek_durumlari>();
        unloadForm<SifreDegis>();
        RegisterFixture::TearDown();
    }

    // Each entry is one window to drive. open must block until the dialog closes, because the
    // checks run only after it.
    struct Window {
        const char* name;
        std::function<void()> open;  // opens it modally; returns when it has closed
        const char* box;             // where the person types
        const char* typed;
        const char* shown;           // what the box shows then
    };

    // Fields keep their defaults for steps never reached. For example, textAfterEscape stays empty
    // when the window closed on the first Escape.
    struct Seen {
        bool shown = false;
        bool openAfterEscape = false;
        QString textAfterEscape;
        bool openAfterBranchEscape = false;
        QString branchAfterEscape;
    };

    // A Text wraps an inner edit that takes the keys, so clicks and typing go to that edit and not
    // to the wrapper.
    static QWidget* typingTarget(QWidget* box)
    {
        auto* text = qobject_cast<Text*>(box);
        return text ? text->activeBox() : box;
    }
    static QString textOf(QWidget* box)
    {
        auto* text = qobject_cast<Text*>(box);
        // Precondition: box is either a Text or a QLineEdit, because the other branch casts
        // without checking.
        return text ? text->text() : static_cast<QLineEdit*>(box)->text();
    }
    static bool stillOpen(const QPointer<QWidget>& window)
    {
        // Events are processed first so a close started by Escape has taken effect. A deleted
        // window reads as null through the QPointer.
        QApplication::processEvents();
        return window && window->isVisible();
    }
    static void pressEscape()
    {
        // The key goes to whatever holds focus, as a real key press would.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Escape);
    }

    // Types into the window, presses Escape there, and for a window with a branch
    // box also types into that box and presses Escape on its completion.
    static void typeAndEscape(QDialog& window, const Window& what, Seen& seen)
    {
        // The QPointer nulls itself if the dialog is deleted, so stillOpen can still be asked
        // safely.
        QPointer<QWidget> up = &window;
        ASSERT_EQ(window.objectName(), what.name);
        seen.shown = true;
        auto* box = child<QWidget>(window, what.box);
        clickInto(typingTarget(box));
        work(QString::fromUtf8(what.typed));
        ASSERT_EQ(textOf(box), QString::fromUtf8(what.shown));
        pressEscape();
        seen.openAfterEscape = stillOpen(up);
        // Once the window has closed its children may be gone, so nothing further is read.
        if (!seen.openAfterEscape)
            return;
        seen.textAfterEscape = textOf(box);

        // Only windows with a Combo3 branch box get this step. Typed "ist" completes to İSTANBUL,
        // and after Escape the test expects "İST": the completed rest removed, the typed part
        // kept.
        if (auto* branch = window.findChild<QComboBox*>(QStringLiteral("Combo3"))) {
            clickInto(branch->lineEdit());
            work(QStringLiteral("ist"));
            EXPECT_EQ(branch->currentText(), "İSTANBUL");
            pressEscape();
            seen.openAfterBranchEscape = stillOpen(up);
            if (seen.openAfterBranchEscape)
                seen.branchAfterEscape = branch->currentText();
        }
    }

    static Seen openAndWork(const Window& what)
    {
        Seen seen;
        whileModalIsUp(what.open, [&](QDialog& window) { typeAndEscape(window, what, seen); });
        return seen;
    }
};

TEST_F(EscapeKeyTest, EveryWindowWhereARecordIsTypedKeepsItsFieldsOnEscape)
{
    // yeni_hesapTanimla opens an account under an existing firm, so a firm is inserted and its
    // newest id is read back to pass in.
    sql("firmalar.mdb", "insert into FIRMALAR (firma_ad, firma_tel, firma_fax, firma_adres) values ('KUZEY','','','')");
    const QString firm = column(readerOf("firmalar.mdb"), "select max(firma_id) as id from FIRMALAR", "id").value(0);
    const Window windows[] = {
        {"cek_aliyorum", [] { form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0); }, "Text2", "A-77", "A-77"},
        {"yeni_hesapTanimla", [&] { form<yeni_hesapTanimla>().YeniHesapTanimla(firm, false, QString()); }, "Text3",
         "ali veli", "ali veli"},
        {"yenifirma_ekle", [] { form<yenifirma_ekle>().FirmaGuncelle(QString(), false); }, "Text2", "GÜNEY", "GÜNEY"},
        {"yeni_user", [] { modal_show::exec(form<yeni_user>()); }, "Text3", "mehmet", "mehmet"},
        {"bankalar", [] { form<bankalar>().BANKALARI_YUKLE(true); }, "Text1", "yeni banka", "yeni banka"},
        {"cek_durumlari", [] { form<cek_durumlari>().CEK_DURUMLARINI_YUKLE(true); }, "Text1", "ertelendi",
         "ertelendi"},
        {"SifreDegis", [] { form<SifreDegis>().exec(); }, "Text1", "eski-1", "eski-1"},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const Seen seen = openAndWork(window);
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(seen.openAfterEscape);
        EXPECT_EQ(seen.textAfterEscape, QString::fromUtf8(window.shown));
        // Only these two windows have the branch box, so only they have branch results to check.
        if (QByteArray(window.name) == "cek_aliyorum" || QByteArray(window.name) == "yeni_hesapTanimla") {
            EXPECT_TRUE(seen.openAfterBranchEscape);
            // The suggested rest goes; what was typed stays.
            EXPECT_EQ(seen.branchAfterEscape, "İST");
        }
    }
}

TEST_F(EscapeKeyTest, EscapeClosesTheCalendarAndTheListOfTheChequeWindowButNotTheWindow)
{
    bool openAfterCalendar = false;
    bool openAfterList = false;
    QString due;
    whileModalIsUp([] { form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0); }, [&](QDialog& window) {
        QPointer<QWidget> up = &window;
        auto& cheque = static_cast<cek_aliyorum&>(window);
        // The calendar opens from the button at the right end of the date box.
        QTest::mouseClick(cheque.tarihBox, Qt::LeftButton, {},
                          QPoint(cheque.tarihBox->width() - 6, cheque.tarihBox->height() / 2));
        QWidget* calendar = QApplication::activePopupWidget();
        ASSERT_NE(calendar, nullptr);
        QTest::keyClick(calendar, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        openAfterCalendar = stillOpen(up);
        // Read after the calendar's Escape. It is compared with dayText(0) at the end, so
        // dismissing the calendar must leave the date at that value.
        due = cheque.tarihBox->value();

        // Focus is given as by Tab before the list opens, so Escape reaches the popup of a box
        // that has the focus, as when a person tabs to it.
        cheque.Combo1->setFocus(Qt::TabFocusReason);
        cheque.Combo1->showPopup();
        QWidget* list = QApplication::activePopupWidget();
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        openAfterList = stillOpen(up);
    });
    EXPECT_TRUE(openAfterCalendar);
    EXPECT_TRUE(openAfterList);
    EXPECT_EQ(due, dayText(0));
}

}  // namespace
