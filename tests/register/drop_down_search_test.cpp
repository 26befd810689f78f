// The cheque window's drop-down lists searched from the keyboard, as a clerk
// picks a status, a bank or a user without the mouse: typed on the closed box
// that has the focus, and typed into its open list.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "tests/register/ChequeWindowsFixture.h"

namespace {

class DropDownSearch : public ChequeWindowsFixture {
protected:
    void SetUp() override
    {
        ChequeWindowsFixture::SetUp();
        addUser("IŞIK", "isik-3");
        addUser("İLKER", "ilker-4");
        module_ana::KULLANICILARI_YUKLE();
        for (const char* branch : {"İSTASYON", "ISPARTAKULE"})
            sql("tanimlar.mdb", "insert into SUBELER (sube_ad) values (?)", {QString::fromUtf8(branch)});
        module_ana::SUBELERI_YUKLE();
    }

    // Opens the window for a new received cheque, shown and active, and lets `step` work it.
    void inNewCheque(const std::function<void(cek_aliyorum&)>& step)
    {
        onWindow["cek_aliyorum"] = [&](QDialog& window) {
            auto& cheque = static_cast<cek_aliyorum&>(window);
            activate(cheque);
            step(cheque);
        };
        form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
    }

    // From the amount box, Tab to `box`, as a person goes down the window.
    static void tabTo(cek_aliyorum& window, QWidget* box)
    {
        clickInto(window.Text1->activeBox());
        for (int presses = 0; presses < 20 && QApplication::focusWidget() != box; ++presses)
            work("{Tab}");
        ASSERT_EQ(QApplication::focusWidget(), box) << "Tab never reached " << box->objectName().toStdString();
    }

    enum How { OnTheClosedBox, InTheOpenList };

    // Types `typed` into `box` as `how` says; in the open list Enter then takes
    // the entry found.
    static void typeInto(cek_aliyorum& window, QComboBox* box, How how, const QString& typed)
    {
        tabTo(window, box);
        if (how == InTheOpenList) {
            work("{Alt+Down}");
            ASSERT_TRUE(box->view()->isVisible()) << "the list did not open";
        }
        work(typed);
        if (how == InTheOpenList) {
            work("{Return}");
            EXPECT_FALSE(box->view()->isVisible()) << "the list stayed open";
        }
    }

    // Every word is typed into a cheque window opened for it.
    const OneSearchPerWord oneSearch_;
};

// I and İ, ı and I are told apart as in every other Turkish compare of the
// program; names without those letters are found as before, in either case.
TEST_F(DropDownSearch, TypedLettersFindTheEntryTheTurkishWayOnTheClosedBoxAndInTheOpenList)
{
    const struct {
        const char* box;
        const char* typed;
        const char* found;
    } cases[] = {
        {"Combo1", "tahsile", "TAHSİLE VERİLDİ"},
        {"Combo1", "tahsil", "TAHSİL EDİLDİ"},
        {"Combo1", "iade", "İADE EDİLDİ"},
        {"Combo1", "karşılıks", "KARŞILIKSIZ"},
        {"Combo1", "port", "PORTFÖYDE"},
        {"Combo2", "vakıfb", "VAKIFBANK"},
        {"Combo2", "VAKIFB", "VAKIFBANK"},
        {"Combo2", "vakıf", "VAKIF KATILIM"},
        {"Combo2", "akb", "AKBANK"},
        {"Combo2", "hsbc", "HSBC"},
        {"Combo2", "ODEA", "ODEABANK"},
        {"Combo2", "qnb", "QNB"},
        {"Combo4", "ışı", "IŞIK"},
        {"Combo4", "il", "İLKER"},
        {"Combo4", "zey", "ZEYNEP"},
        // The branch box, where typing on the box itself completes the name.
        {"Combo3", "is", "İSTASYON"},
        {"Combo3", "ıs", "ISPARTAKULE"},
        {"Combo3", "mer", "MERKEZ"},
    };
    for (const How how : {OnTheClosedBox, InTheOpenList}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(how == OnTheClosedBox ? "closed " : "open ") + c.box + " " + c.typed);
            QString chosen;
            inNewCheque([&](cek_aliyorum& window) {
                auto* box = child<QComboBox>(window, c.box);
                typeInto(window, box, how, QString::fromUtf8(c.typed));
                chosen = box->currentText();
            });
            EXPECT_EQ(chosen.toStdString(), c.found);
        }
    }
}

// The status and the bank a clerk typed are the ones the cheque is saved with.
TEST_F(DropDownSearch, AChequeIsSavedWithTheStatusAndBankTyped)
{
    password = "ahmet-1";
    inNewCheque([&](cek_aliyorum& window) {
        fillValidCheque(window);
        typeInto(window, window.Combo1, OnTheClosedBox, "tahsile");
        typeInto(window, window.Combo2, InTheOpenList, "vakıfb");
        window.Button2->click();
    });
    const QStringList stored = storedFields(lastChequeId());
    ASSERT_EQ(stored.size(), 12);
    EXPECT_EQ(stored[4], "TAHSİLE VERİLDİ");
    EXPECT_EQ(stored[6], "VAKIFBANK");
}

}  // namespace
