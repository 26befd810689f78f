#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "definitions/FIRMA_HESAPLARI.h"
#include "definitions/guvenlikgecidi.h"
#include "definitions/yeni_hesapTanimla.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "register/cheques/cek_aliyorum.h"
#include "tests/common/WindowDriving.h"
#include "tests/register/RegisterFixture.h"

namespace {

// The branch boxes of the cheque and the account window complete what is typed
// at the end of their text; typed anywhere else, letters stay where the caret is.
class BranchBoxInWindowsTest : public RegisterFixture {
protected:
    void TearDown() override
    {
        unloadForm<cek_aliyorum>();
        unloadForm<yeni_hesapTanimla>();
        RegisterFixture::TearDown();
    }

    struct Typing {
        const char* keys;   // a script for `work`, typed after a click into the empty box
        const char* shown;
        int caret;
        const char* selected;
    };

    static void typeEachWay(QDialog& window)
    {
        const Typing ways[] = {
            // At the end the last name that begins with the text completes it.
            {"istanbul", "İSTANBUL MERKEZ", 8, " MERKEZ"},
            {"izm", "İZMİR", 3, "İR"},
            // Anywhere else the letters go where the caret is, and the caret stays after them.
            {"istanbul{Home}{Right}{Right}{Right}ab", "İSTABANBUL MERKEZ", 5, ""},
            {"istanbul{Home}{Delete}x", "XSTANBUL MERKEZ", 1, ""},
            {"izmir{Left}{Left}{Backspace}", "İZİR", 2, ""},
            // A completion no longer selected is text like any other.
            {"ist{Left}{Right}a", "İSTAANBUL MERKEZ", 4, ""},
            // Back at the end, the completion is offered again.
            {"izmir{Left}{Backspace}{End}{Backspace}", "İZMİR", 3, "İR"},
        };
        auto* box = child<QComboBox>(window, "Combo3");
        for (const Typing& way : ways) {
            SCOPED_TRACE(window.objectName().toStdString() + ": " + way.keys);
            box->setEditText(QString());
            clickInto(box->lineEdit());
            work(QString::fromUtf8(way.keys));
            EXPECT_EQ(box->currentText(), QString::fromUtf8(way.shown));
            EXPECT_EQ(box->lineEdit()->cursorPosition(), way.caret);
            EXPECT_EQ(box->lineEdit()->selectedText(), QString::fromUtf8(way.selected));
        }
    }
};

TEST_F(BranchBoxInWindowsTest, TypingInTheMiddleOfTheBranchLeavesTheLettersWhereTheCaretIs)
{
    setBranches({"İSTANBUL", "İSTANBUL MERKEZ", "İZMİR"});
    sql("firmalar.mdb", "insert into FIRMALAR (firma_ad, firma_tel, firma_fax, firma_adres) values ('KUZEY','','','')");
    const QString firm = column(readerOf("firmalar.mdb"), "select max(firma_id) as id from FIRMALAR", "id").value(0);

    whileModalIsUp([] { form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0); }, typeEachWay);
    whileModalIsUp([&] { form<yeni_hesapTanimla>().YeniHesapTanimla(firm, false, QString()); }, typeEachWay);
}

// Escape takes back the rest a branch box suggested, as a completion pop-up is
// dismissed: the box holds what was typed, the window stays open, and what was
// typed is what the focus leaving with Tab keeps and the save stores.
class BranchEscapeTest : public BranchBoxInWindowsTest {
protected:
    void TearDown() override
    {
        unloadForm<guvenlikgecidi>();
        unloadForm<FIRMA_HESAPLARI>();
        BranchBoxInWindowsTest::TearDown();
    }

    struct Seen {
        QString afterTyping;
        QString suggested;
        QString afterEscape;
        QString selectedAfterEscape;
        int caretAfterEscape = -1;
        bool openAfterSecondEscape = false;
        QString afterSecondEscape;
        bool leftWithTab = false;
        QString afterTab;
    };

    // Types kad into the window's branch box, then Escape, Escape again and Tab.
    static Seen typeEscapeAndTab(QDialog& window)
    {
        Seen seen;
        QPointer<QDialog> up = &window;
        auto* box = child<QComboBox>(window, "Combo3");
        clickInto(box->lineEdit());
        work("kad");
        seen.afterTyping = box->currentText();
        seen.suggested = box->lineEdit()->selectedText();
        work("{Escape}");
        seen.afterEscape = box->currentText();
        seen.selectedAfterEscape = box->lineEdit()->selectedText();
        seen.caretAfterEscape = box->lineEdit()->cursorPosition();
        // With nothing suggested, Escape leaves the box and the window as they are.
        work("{Escape}");
        QApplication::processEvents();
        seen.openAfterSecondEscape = up && up->isVisible();
        seen.afterSecondEscape = box->currentText();
        work("{Tab}");
        seen.leftWithTab = QApplication::focusWidget() != box;
        seen.afterTab = box->currentText();
        return seen;
    }

    static void expectTypedTextKept(const Seen& seen)
    {
        EXPECT_EQ(seen.afterTyping, "KADIKÖY");
        EXPECT_EQ(seen.suggested, "IKÖY");
        EXPECT_EQ(seen.afterEscape, "KAD");
        EXPECT_EQ(seen.selectedAfterEscape, "");
        EXPECT_EQ(seen.caretAfterEscape, 3);
        EXPECT_TRUE(seen.openAfterSecondEscape);
        EXPECT_EQ(seen.afterSecondEscape, "KAD");
        EXPECT_TRUE(seen.leftWithTab);
        EXPECT_EQ(seen.afterTab, "KAD");
    }

    static void choose(QComboBox* box, const QString& entry) { box->setCurrentIndex(box->findText(entry)); }
};

TEST_F(BranchEscapeTest, TheChequeWindowStoresTheTypedBranchAfterEscapeAndTab)
{
    setBranches({"BEŞİKTAŞ", "KADIKÖY"});
    addUser("AHMET", "ahmet-1");
    module_ana::KULLANICILARI_YUKLE();
    Seen seen;
    whileModalIsUp([] { form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0); }, [&](QDialog& window) {
        seen = typeEscapeAndTab(window);
        auto& cheque = static_cast<cek_aliyorum&>(window);
        cheque.Text1->setText("1250");
        choose(cheque.Combo1, "PORTFÖYDE");
        cheque.Text3->setText("ali veli");
        choose(cheque.Combo2, "AKBANK");
        cheque.Text4->setText("TR 55");
        choose(cheque.Combo4, "AHMET");
        // The recording user's password, asked by the save.
        whileModalIsUp([&] { QTest::mouseClick(cheque.Button2, Qt::LeftButton); }, [](QDialog& gate) {
            clickInto(child<QLineEdit>(gate, "Text1"));
            work("ahmet-1");
            QTest::mouseClick(child<QPushButton>(gate, "Button3"), Qt::LeftButton);
        });
    });
    expectTypedTextKept(seen);
    EXPECT_TRUE(shownBoxes.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(column(readerOf("CEKLER.mdb"), "select cek_sube from CEKLERIM", "cek_sube"), QStringList{"KAD"});
}

TEST_F(BranchEscapeTest, TheAccountWindowStoresTheTypedBranchAfterEscapeAndTab)
{
    setBranches({"BEŞİKTAŞ", "KADIKÖY"});
    sql("firmalar.mdb", "insert into FIRMALAR (firma_ad, firma_tel, firma_fax, firma_adres) values ('KUZEY','','','')");
    const QString firm = column(readerOf("firmalar.mdb"), "select max(firma_id) as id from FIRMALAR", "id").value(0);
    Seen seen;
    whileModalIsUp([&] { form<yeni_hesapTanimla>().YeniHesapTanimla(firm, false, QString()); }, [&](QDialog& window) {
        seen = typeEscapeAndTab(window);
        child<Text>(window, "Text3")->setText("ali veli");
        choose(child<QComboBox>(window, "Combo2"), "AKBANK");
        child<Text>(window, "Text4")->setText("TR 55");
        QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
    });
    expectTypedTextKept(seen);
    EXPECT_TRUE(shownBoxes.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(column(readerOf("firmalar.mdb"), "select hesap_sube from HESAPLAR", "hesap_sube"), QStringList{"KAD"});
}

}  // namespace
