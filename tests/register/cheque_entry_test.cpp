/*
 * Drives the cheque-entry dialog and its chooser through the shared window fixture. Each test puts
 * a handler in onWindow under a dialog's name. The handler runs while that dialog is open: it
 * fills or inspects the dialog, then clicks a button that closes it. Afterwards the test checks
 * what the fixture recorded (dialogs opened, message boxes shown, confirmation results) and what
 * reached the cheque and branch tables. The fixture's password is what the confirmation step
 * receives, so a wrong or empty one gives the refused and cancelled outcomes.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "foundation/core/formats/Conversions.h"
#include "foundation/ui/DateBox.h"
#include "tests/register/ChequeWindowsFixture.h"

namespace {

// Adds two helpers to the window fixture. One opens a new-cheque window under a handler; the other
// reads a combo box's items in index order.
class ChequeEntryTest : public ChequeWindowsFixture {
protected:
    // Opens the window for a new cheque of `direction` and lets `step` work it.
    void inNewCheque(qint16 direction, const std::function<void(cek_aliyorum&)>& step)
    {
        // Captures step by reference. This relies on the handler running inside CEK_AL_FORM,
        // before inNewCheque returns; the tests read the results straight after the call with the
        // window already gone.
        onWindow["cek_aliyorum"] = [&](QDialog& window) { step(static_cast<cek_aliyorum&>(window)); };
        // direction goes in as the third argument. Every test here passes false and an empty
        // string as the first two.
        form<cek_aliyorum>().CEK_AL_FORM(false, QString(), direction);
    }
    // Reads every item, not only the current one, so the comparisons see the whole list in its
    // order. An empty box gives an empty list.
    static QStringList entries(QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

// Each chooser button either opens the cheque window with its own caption and stores its
// direction, or, for the close button, opens nothing.
TEST_F(ChequeEntryTest, ChooserOpensTheChequeWindowForEachDirection)
{
    struct Case {
        const char* button;
        // Holds the stored cek_yon, the first stored field. It is left empty for the close button,
        // which must store nothing.
        QString caption;      // of the cheque window; empty when none opens
        bool chooserBehind;   // the chooser still there while the cheque window is open
        QString storedDirection;
    };
    const Case cases[] = {
        {"Button1", "ÇEK ALIYORUM", false, "0"},
        {"Button2", "ÇEK KESİYORUM", true, "1"},
        {"Button4", "", false, ""},
    };
    password = "ahmet-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared for each case, so the close case can check that the chooser was the only window
        // opened.
        opened.clear();
        // The cases share one cheque file and the cheques add up across them, so each case
        // measures growth from its own start.
        const int before = chequeCount();
        QString caption;
        bool chooserBehind = false;
        // Set again in each case because the handler captures this case's c by reference.
        onWindow["cek_kayit_sec"] = [&](QDialog& chooser) {
            EXPECT_EQ(chooser.windowTitle(), "YENİ ÇEK KAYIT");
            const QList<std::pair<const char*, QString>> captions = {
                {"Button1", "YENİ ÇEK ALIYORUM"}, {"Button2", "YENİ ÇEK VERİYORUM"}, {"Button4", "KAPAT"}};
            for (const auto& [name, text] : captions)
                EXPECT_EQ(child<QPushButton>(chooser, name)->text(), text);
            child<QPushButton>(chooser, c.button)->click();
        };
        onWindow["cek_aliyorum"] = [&](QDialog& window) {
            caption = window.windowTitle();
            // Asked from inside the cheque window, so it tells whether the chooser closed before
            // this window opened. The second button keeps it behind; the first does not.
            chooserBehind = formLoaded<cek_kayit_sec>();
            fillValidCheque(static_cast<cek_aliyorum&>(window));
            child<QPushButton>(window, "Button2")->click();
        };
        // Runs the chooser modally; both handlers fire inside this call, one after the other.
        modal_show::exec(form<cek_kayit_sec>());

        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(chooserBehind, c.chooserBehind);
        EXPECT_FALSE(formLoaded<cek_kayit_sec>());
        EXPECT_FALSE(formLoaded<cek_aliyorum>());
        // An empty storedDirection marks the close-button case.
        if (c.storedDirection.isEmpty()) {
            EXPECT_EQ(opened, QStringList{"cek_kayit_sec"});
            EXPECT_EQ(chequeCount(), before);
        } else {
            EXPECT_EQ(chequeCount(), before + 1);
            EXPECT_EQ(storedFields(lastChequeId()).value(0), c.storedDirection);
        }
    }
}

// A fresh window shows its fixed captions, today's date, an amount box set up for numbers and
// every list filled from the shared caches, with nothing chosen.
TEST_F(ChequeEntryTest, NewChequeWindowOpensInItsDesignStateWithTheListsFilled)
{
    inNewCheque(0, [&](cek_aliyorum& w) {
        const QList<std::pair<const char*, QString>> captions = {
            {"Label1", "Vade Tarihi:"},  {"Label2", "Çek Tutarı:"},  {"Label3", "Çek No:"},
            {"Label4", "Çek Durumu:"},   {"Label5", "HESAP SAHİBİ:"}, {"Label6", "BANKA ADI:"},
            {"Label7", "ŞUBE ADI:"},     {"Label8", "HESAP NO:"},     {"Label11", "AÇIKLAMA:"},
            {"Label10", "İŞLEMİ YAPAN:"}, {"Label9", "SIFIR YTL SIFIR KURUŞ"}};
        for (const auto& [name, text] : captions)
            EXPECT_EQ(child<QLabel>(w, name)->text(), text) << name;
        const QList<std::pair<const char*, QString>> buttons = {{"Button1", "Şubeyi Sil"},
                                                                {"Button3", "HESAP SAHİBİNİ LİSTEDEN SEÇ"},
                                                                {"Button5", "EKLE"},
                                                                {"Button2", "KAYDET"},
                                                                {"Button4", "KAPAT"}};
        for (const auto& [name, text] : buttons)
            EXPECT_EQ(child<QPushButton>(w, name)->text(), text) << name;

        EXPECT_EQ(child<DateBox>(w, "tarihBox")->date(), QDate::currentDate());
        // The amount box starts at zero in the shown form, with two decimals, and takes at most 13
        // characters.
        EXPECT_EQ(w.Text1->text(), "0,00");
        EXPECT_EQ(w.Text1->MetinGirisTuru(), Text::Sayi);
        EXPECT_EQ(w.Text1->Hassasiyet(), 2);
        EXPECT_EQ(w.Text1->Alignment(), 1);
        EXPECT_EQ(w.Text1->MaxLength(), 13);
        EXPECT_EQ(w.Text5->KutuTuru(), Text::CokSatir);
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
            Text* box = child<Text>(w, name);
            EXPECT_TRUE(box->FontBold()) << name;
            EXPECT_FLOAT_EQ(box->FontSize(), 9) << name;
            // Every text box carries the same frame and active-background colours; the values are
            // compared exactly.
            EXPECT_EQ(box->CerceveRengi(), 0xFFC0C0u) << name;
            EXPECT_EQ(box->AktifArkaPlan(), 0xFFC0FFu) << name;
        }
        for (const char* name : {"Text2", "Text3", "Text4", "Text5"})
            EXPECT_EQ(child<Text>(w, name)->text(), "") << name;

        // Compared only with the first DURUM_SAYISI names of the shared cache, the count the cache
        // reports as filled; likewise for branches below.
        EXPECT_EQ(entries(w.Combo1), module_ana::DURUM_ADLARI.mid(0, module_ana::DURUM_SAYISI));
        EXPECT_EQ(entries(w.Combo3), module_ana::SUBE_ADLARI.mid(0, module_ana::SUBE_SAYISI));
        EXPECT_EQ(entries(w.Combo4), (QStringList{"AHMET", "ZEYNEP"}));
        EXPECT_TRUE(entries(w.Combo2).contains("AKBANK"));
        // The bank list holds real banks but not the list-filter entry TÜMÜNÜ GÖSTER.
        EXPECT_FALSE(entries(w.Combo2).contains("TÜMÜNÜ GÖSTER"));
        for (QComboBox* box : {w.Combo1, w.Combo2, w.Combo4}) {
            EXPECT_FALSE(box->isEditable()) << box->objectName().toStdString();
            // -1 means no item is chosen, so the user must pick a status, bank and user.
            EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
        }
        // Only the branch box is editable, so a branch that is not listed yet can be typed in and
        // then learnt when the cheque is saved.
        EXPECT_TRUE(w.Combo3->isEditable());
        EXPECT_EQ(w.Combo3->currentText(), "");
        EXPECT_TRUE(w.Combo4->isEnabled());
        EXPECT_FALSE(w.Button5->isHidden());
        w.Button4->click();
    });
    EXPECT_FALSE(formLoaded<cek_aliyorum>());
    EXPECT_EQ(chequeCount(), 0);
}

// A cheque entered through main window, chooser, cheque window and confirmation gate is stored
// with its text normalised, and its branch is learnt.
TEST_F(ChequeEntryTest, ReceivedChequeIsRecordedFromTheMainWindow)
{
    setBranches({"AKSARAY", "MERKEZ"});
    // A due date in the past is still accepted and stored.
    const QDate due = QDate::currentDate().addDays(-3);
    cek_ana& main = activeMainWindow();
    password = "zeynep-2";
    onWindow["cek_kayit_sec"] = [](QDialog& chooser) { child<QPushButton>(chooser, "Button1")->click(); };
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& w = static_cast<cek_aliyorum&>(window);
        w.tarihBox->setDate(due);
        // Typed unformatted; it is stored as 1.234,50.
        w.Text1->setText("1234,5");
        w.Text2->setText("A-77");
        choose(w.Combo1, "TAHSİLE VERİLDİ");
        // Stored upper-cased in Turkish, with the dotted İ, and with its leading spaces kept.
        w.Text3->setText("  ali veli");
        choose(w.Combo2, "AKBANK");
        // Typed lower-case; it is stored and learnt as YENİMAHALLE.
        typeInto(w.Combo3->lineEdit(), "yenimahalle");
        w.Text4->setText("TR 55 ");
        // The stored description loses the newline and the single quotes: birinci satırikinci
        // satır.
        w.Text5->setText("birinci satır\nikinci 'satır'");
        choose(w.Combo4, "ZEYNEP");
        w.Button2->click();
    };
    main.Button1->click();

    // On failure, any message box texts are printed joined by " | ".
    EXPECT_TRUE(shownBoxes.isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(opened, (QStringList{"cek_kayit_sec", "cek_aliyorum", "guvenlikgecidi"}));
    EXPECT_EQ(confirmedLabel, "ZEYNEP");
    EXPECT_FALSE(formLoaded<cek_aliyorum>());
    ASSERT_EQ(chequeCount(), 1);
    const QString id = lastChequeId();
    // The fields are in the file's column order: direction, due, amount, number, status, holder,
    // bank, branch, account, description, user name and user id.
    EXPECT_EQ(storedFields(id), (QStringList{"0", conversions::dateText(due), "1.234,50", "A-77", "TAHSİLE VERİLDİ",
                                             "  ALİ VELİ", "AKBANK", "YENİMAHALLE", "TR 55 ",
                                             "birinci satırikinci satır", "ZEYNEP", zeynep}));
    EXPECT_EQ(branchRows("YENİMAHALLE"), 1);
    EXPECT_TRUE(module_ana::SUBE_ADLARI.mid(0, module_ana::SUBE_SAYISI).contains("YENİMAHALLE"));
    // The main list is refreshed after the save and shows the new cheque, with its id and due
    // date.
    ASSERT_EQ(main.ListView1->rowCount(), 1);
    EXPECT_EQ(main.ListView1->tag(1), id);
    EXPECT_EQ(main.ListView1->text(1), conversions::dateText(due));

    // The next cheque with that branch learns nothing more.
    password = "ahmet-1";
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& w = static_cast<cek_aliyorum&>(window);
        fillValidCheque(w);
        // The same branch, typed in upper case, matches the learnt row, so the branch table still
        // holds one row for it.
        typeInto(w.Combo3->lineEdit(), "YENİMAHALLE");
        w.Button2->click();
    };
    main.Button1->click();
    EXPECT_EQ(chequeCount(), 2);
    EXPECT_EQ(storedFields(lastChequeId()).value(7), "YENİMAHALLE");
    EXPECT_EQ(branchRows("YENİMAHALLE"), 1);
    EXPECT_EQ(main.ListView1->rowCount(), 2);
}

// The checks run in a fixed order: amount, status, holder, account, bank, user. Each case spoils
// the field of one check and every later one, so only that check's message may appear, with focus
// on its box.
TEST_F(ChequeEntryTest, ChecksRunInTheirFixedOrderAndOnlyTheFirstFailureIsReported)
{
    using Spoil = std::function<void(cek_aliyorum&)>;
    const Spoil noAmount = [](cek_aliyorum& w) { w.Text1->setText("0"); };
    const Spoil emptiedAmount = [](cek_aliyorum& w) { w.Text1->setText(""); };
    const Spoil noStatus = [](cek_aliyorum& w) { w.Combo1->setCurrentIndex(-1); };
    const Spoil blankHolder = [](cek_aliyorum& w) { w.Text3->setText("   "); };
    const Spoil blankAccount = [](cek_aliyorum& w) { w.Text4->setText("  "); };
    const Spoil noBank = [](cek_aliyorum& w) { w.Combo2->setCurrentIndex(-1); };
    const Spoil noUser = [](cek_aliyorum& w) { w.Combo4->setCurrentIndex(-1); };
    struct Case {
        QList<Spoil> spoils;
        QString message;
        const char* focus;
    };
    const Case cases[] = {
        {{noAmount, noStatus, blankHolder, blankAccount, noBank, noUser}, "GEÇERLİ BİR TUTAR GİRİN", "Text1"},
        {{emptiedAmount}, "GEÇERLİ BİR TUTAR GİRİN", "Text1"},
        {{noStatus, blankHolder, blankAccount, noBank, noUser}, "ÇEK DURUMUNU SEÇMEDİNİZ", "Combo1"},
        {{blankHolder, blankAccount, noBank, noUser}, "HESAP SAHİBİNİ GİRMEDİNİZ.", "Text3"},
        {{blankAccount, noBank, noUser}, "HESAP NUMARASINI GİRMEDİNİZ.", "Text4"},
        {{noBank, noUser}, "BANKAYI SEÇMEDİNİZ", "Combo2"},
        {{noUser}, "YETKİLİ SEÇMEDİNİZ", "Combo4"},
    };
    password = "ahmet-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " / " + c.focus);
        shownBoxes.clear();
        bool focusOnNamedBox = false;
        bool openAfter = false;
        inNewCheque(0, [&](cek_aliyorum& w) {
            // The window is activated so that QApplication::focusWidget reports focus inside it.
            activate(w);
            fillValidCheque(w);
            // Focus is parked on the save button first, so focus found on the named box shows the
            // failed check moved it there.
            w.Button2->setFocus();
            for (const Spoil& spoil : c.spoils)
                spoil(w);
            w.Button2->click();
            QWidget* named = child<QWidget>(w, c.focus);
            QWidget* focused = QApplication::focusWidget();
            // The named box may be a composite whose inner editor takes the focus, so a descendant
            // counts too.
            focusOnNamedBox = focused && (focused == named || named->isAncestorOf(focused));
            openAfter = formLoaded<cek_aliyorum>() && w.isVisible();
        });
        ASSERT_EQ(shownBoxes.size(), 1);
        EXPECT_EQ(shownBoxes[0].text, c.message);
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Information);
        EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::Ok);
        EXPECT_EQ(shownBoxes[0].title, "DORAVIST");
        EXPECT_TRUE(focusOnNamedBox);
        EXPECT_TRUE(openAfter);
        // No confirmation was asked for: a failed check stops the save before the password gate.
        EXPECT_EQ(confirmations, 0);
        EXPECT_EQ(chequeCount(), 0);
    }
}

// A wrong password and a cancelled confirmation both leave the window open and untouched, and
// store neither the cheque nor its new branch.
TEST_F(ChequeEntryTest, RefusedOrCancelledConfirmationStoresNothing)
{
    setBranches({"MERKEZ"});
    struct Case {
        QString typed;
        int result;
        QStringList messages;
    };
    const Case cases[] = {
        {"yanlış", 2, {"ŞİFRENİZ ONAYLANMADI"}},
        {"", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        shownBoxes.clear();
        password = c.typed;
        QString holderAfter;
        bool openAfter = false;
        inNewCheque(0, [&](cek_aliyorum& w) {
            fillValidCheque(w);
            typeInto(w.Combo3->lineEdit(), "yeni şube");
            w.Button2->click();
            // Read after the refused save, to show the holder typed by fillValidCheque was neither
            // upper-cased nor cleared.
            holderAfter = w.Text3->text();
            openAfter = formLoaded<cek_aliyorum>();
            w.Button4->click();
        });
        EXPECT_EQ(module_ana::GECIT_SONUCU, c.result);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_TRUE(openAfter);
        EXPECT_EQ(holderAfter, "ali veli");
        EXPECT_EQ(chequeCount(), 0);
        EXPECT_EQ(branchRows("YENİ ŞUBE"), 0);
    }
}

// The cheque row is written before the branch is learnt. When the learning step fails, the window
// shows a critical message and closes, so another click cannot store the cheque again.
TEST_F(ChequeEntryTest, AFailureAfterTheRowIsWrittenIsShownAndTheWindowClosesSoTheChequeIsNotSavedTwice)
{
    password = "ahmet-1";
    bool openAfterFirstSave = true;
    inNewCheque(0, [&](cek_aliyorum& w) {
        fillValidCheque(w);
        typeInto(w.Combo3->lineEdit(), "yeni şube");
        // The branch table is gone: learning the branch fails once the cheque is stored.
        sql("tanimlar.mdb", "drop table SUBELER");
        w.Button2->click();
        openAfterFirstSave = formLoaded<cek_aliyorum>();
    });
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
    EXPECT_FALSE(openAfterFirstSave);
    EXPECT_EQ(chequeCount(), 1);
    EXPECT_EQ(storedFields(lastChequeId()).value(7), "YENİ ŞUBE");
}

// A cheque saved with an empty branch stores an empty branch. The empty name is learnt on the
// first save and not added again on the second.
TEST_F(ChequeEntryTest, EmptyBranchIsStoredAndLearntOnce)
{
    setBranches({"MERKEZ"});
    password = "ahmet-1";
    for (int round = 0; round < 2; ++round) {
        inNewCheque(0, [&](cek_aliyorum& w) {
            fillValidCheque(w);
            w.Button2->click();
        });
    }
    EXPECT_EQ(chequeCount(), 2);
    EXPECT_EQ(storedFields(lastChequeId()).value(7), "");
    EXPECT_EQ(branchRows(""), 1);
}

// The words under the amount follow each setText. The starting words use YTL and KURUŞ; later ones
// use TL and YKR.
TEST_F(ChequeEntryTest, AmountIsShownInWords)
{
    inNewCheque(0, [&](cek_aliyorum& w) {
        EXPECT_EQ(w.Label9->text(), "SIFIR YTL SIFIR KURUŞ");
        const QList<std::pair<QString, QString>> amounts = {
            {"1.234,50", "BİNİKİYÜZOTUZDÖRT TL ELLİ YKR"},
            {"1234,5", "BİNİKİYÜZOTUZDÖRT TL BEŞ YKR"},
            {"17", "ONYEDİ TL SIFIR YKR"},
        };
        for (const auto& [typed, words] : amounts) {
            w.Text1->setText(typed);
            EXPECT_EQ(w.Label9->text(), words) << typed.toStdString();
        }
        w.Button4->click();
    });
}

// The longest amount's words wrap onto several lines inside the label, and the window keeps its
// width.
TEST_F(ChequeEntryTest, ALongAmountInWordsWrapsWithinTheWindowThatKeepsItsWidth)
{
    inNewCheque(0, [&](cek_aliyorum& w) {
        activate(w);
        const int width = w.width();
        // The longest amount the box takes, typed; its words are one long word.
        clickInto(w.Text1->activeBox());
        // Thirteen nines fill the box's 13-character limit. Tab leaves the box, which reformats
        // the value to the shown form checked next.
        work("{Ctrl+A}9999999999999{Tab}");
        ASSERT_EQ(w.Text1->text(), "9.999.999.999.999,00");
        // Sizes are read only after pending layout work has run; before that they could still be
        // the old ones.
        letLayoutsSettle(w);
        EXPECT_TRUE(w.Label9->text().startsWith("DOKUZTRİLYONDOKUZYÜZ"));
        EXPECT_EQ(w.width(), width);
        // The words are shown whole: inside the window, on as many lines as they need.
        const QRect shown(w.Label9->mapTo(&w, QPoint(0, 0)), w.Label9->size());
        EXPECT_TRUE(w.rect().contains(shown));
        // The label is at least as tall as its text needs at its width, so no line is cut off.
        EXPECT_GE(w.Label9->height(), w.Label9->heightForWidth(w.Label9->width()));
        // Needing more than one line spacing shows the words did wrap.
        EXPECT_GT(w.Label9->heightForWidth(w.Label9->width()), w.Label9->fontMetrics().lineSpacing());
        // A short amount again changes nothing in the window's size.
        clickInto(w.Text1->activeBox());
        work("{Ctrl+A}17{Tab}");
        letLayoutsSettle(w);
        EXPECT_EQ(w.Label9->text(), "ONYEDİ TL SIFIR YKR");
        EXPECT_EQ(w.width(), width);
        w.Button4->click();
    });
}

// Deleting a branch removes its row and its cache entry at once, refills the box and clears the
// typed text, even for a name that is not listed.
TEST_F(ChequeEntryTest, BranchDeleteRemovesTheNameAtOnceAndEmptiesTheBox)
{
    setBranches({"AKSARAY", "MERKEZ"});
    inNewCheque(0, [&](cek_aliyorum& w) {
        // Typing "ak" completes to AKSARAY, the listed branch it starts.
        typeInto(w.Combo3->lineEdit(), "ak");
        EXPECT_EQ(w.Combo3->currentText(), "AKSARAY");
        w.Button1->click();
        EXPECT_EQ(w.Combo3->currentText(), "");
        EXPECT_EQ(entries(w.Combo3), QStringList{"MERKEZ"});

        // A name no row has deletes nothing but still refills the box.
        typeInto(w.Combo3->lineEdit(), "yok");
        w.Button1->click();
        EXPECT_EQ(w.Combo3->currentText(), "");
        EXPECT_EQ(entries(w.Combo3), QStringList{"MERKEZ"});
        w.Button4->click();
    });
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_EQ(column(readerOf("tanimlar.mdb"), "select * from SUBELER", "sube_ad"), QStringList{"MERKEZ"});
    EXPECT_EQ(module_ana::SUBE_ADLARI.mid(0, module_ana::SUBE_SAYISI), QStringList{"MERKEZ"});
}

// Adding a user from the cheque window refills the user list, sorted with the new name, and leaves
// no user chosen, so the save that follows fails on the user check.
TEST_F(ChequeEntryTest, NewUserButtonRefillsTheUserBoxWithNothingChosen)
{
    onWindow["yeni_user"] = [](QDialog& editor) {
        child<Text>(editor, "Text3")->setText("can");
        child<QLineEdit>(editor, "Text1")->setText("can-1234");
        child<QLineEdit>(editor, "Text2")->setText("can-1234");
        // The editor is given a name and the same password twice, then saved.
        child<QPushButton>(editor, "Button2")->click();
    };
    inNewCheque(0, [&](cek_aliyorum& w) {
        fillValidCheque(w);
        w.Button5->click();
        EXPECT_EQ(entries(w.Combo4), (QStringList{"AHMET", "CAN", "ZEYNEP"}));
        EXPECT_EQ(w.Combo4->currentIndex(), -1);
        w.Button2->click();
        w.Button4->click();
    });
    EXPECT_EQ(messages(), QStringList{"YETKİLİ SEÇMEDİNİZ"});
    EXPECT_EQ(opened, (QStringList{"cek_aliyorum", "yeni_user"}));
    EXPECT_EQ(chequeCount(), 0);
}

}  // namespace
