#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "definitions/yeni_hesapTanimla.h"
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

}  // namespace
