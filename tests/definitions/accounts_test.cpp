#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "definitions/core/Banks.h"
#include "definitions/core/Firms.h"
#include "foundation/ui/BranchCompletion.h"
#include "tests/common/RecordGone.h"
#include "tests/definitions/FirmWindowsFixture.h"

namespace {

class AccountWindowsTest : public FirmWindowsFixture {
protected:
    void SetUp() override
    {
        FirmWindowsFixture::SetUp();
        firm = addFirm("KUZEY");
    }

    Text* text(const char* name) { return control<yeni_hesapTanimla, Text>(name); }
    QComboBox* combo(const char* name) { return control<yeni_hesapTanimla, QComboBox>(name); }
    void chooseBank(const QString& name) { combo("Combo2")->setCurrentIndex(combo("Combo2")->findText(name)); }
    void typeBranch(const QString& typed) { typeInto(combo("Combo3")->lineEdit(), typed); }
    void fillAccount(const QString& holder, const QString& bank, const QString& branch, const QString& number)
    {
        text("Text3")->setText(holder);
        if (!bank.isEmpty())
            chooseBank(bank);
        typeBranch(branch);
        text("Text4")->setText(number);
    }
    // Opens the editor as the account list's buttons do and lets `step` drive it.
    void inEditor(bool edit, const QString& accountId, const std::function<void()>& step)
    {
        whenShown(step);
        form<yeni_hesapTanimla>().YeniHesapTanimla(firm, edit, accountId);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The account list of the firm, loaded as the firm list leaves it (not shown).
    void loadList(const QString& firmName = "KUZEY")
    {
        whenShown([&] { form<FIRMA_HESAPLARI>().hide(); });
        form<FIRMA_HESAPLARI>().FIRMA_HESAPLARI_FORMU(firm, firmName);
    }
    QStringList stored(const QString& field)
    {
        return column(readerOf("firmalar.mdb"), "select * from HESAPLAR order by hesap_id", field);
    }

    QString firm;
};

TEST_F(AccountWindowsTest, ListShowsTheFirmsAccountsByHolder)
{
    const QString zeynep = addAccount(firm, "ZEYNEP", "AKBANK", "ÇARŞI", "TR-9");
    const QString ali = addAccount(firm, "ALİ");
    addAccount(addFirm("ADA"), "ADA");

    QStringList headers;
    QStringList tags;
    QStringList zeynepCells;
    QString label;
    whenShown([&] {
        ListView* view = control<FIRMA_HESAPLARI, ListView>("ListView1");
        for (int column = 1; column <= view->columnHeaderCount(); ++column)
            headers << view->columnHeader(column);
        tags = {view->tag(1), view->tag(2)};
        zeynepCells = {view->text(2), view->subItem(2, 1), view->subItem(2, 2), view->subItem(2, 3)};
        label = control<FIRMA_HESAPLARI, QLabel>("Label1")->text();
        EXPECT_EQ(rows<FIRMA_HESAPLARI>(), (QStringList{"ALİ", "ZEYNEP"}));
        EXPECT_EQ(form<FIRMA_HESAPLARI>().windowTitle(), "FİRMAYA AİT HESAPLAR");
        EXPECT_TRUE(form<FIRMA_HESAPLARI>().isModal());
        const QList<std::pair<const char*, QString>> captions = {{"Button1", "BİLGİ DEĞİŞTİR"},
                                                                 {"Button2", "YENİ HESAP TANIMLA"},
                                                                 {"Button3", "HESABI SİL"},
                                                                 {"Button4", "KAPAT"}};
        for (const auto& [name, text] : captions)
            EXPECT_EQ(caption<FIRMA_HESAPLARI>(name), text);
        click<FIRMA_HESAPLARI>("Button4");
    });
    form<FIRMA_HESAPLARI>().FIRMA_HESAPLARI_FORMU(firm, "KUZEY");

    EXPECT_EQ(label, "KUZEY");
    EXPECT_EQ(headers, (QStringList{"HESAP SAHİBİ", "BANKA", "ŞUBE", "HESAP NO"}));
    EXPECT_EQ(tags, (QStringList{ali, zeynep}));
    EXPECT_EQ(zeynepCells, (QStringList{"ZEYNEP", "AKBANK", "ÇARŞI", "TR-9"}));
    EXPECT_FALSE(formLoaded<FIRMA_HESAPLARI>());
}

TEST_F(AccountWindowsTest, NewAccountIsStoredWithItsBranchAsTheBoxShowsIt)
{
    loadList();
    whenShown([&] {
        EXPECT_EQ(form<yeni_hesapTanimla>().windowTitle(), "FİRMA İÇİN HESAP TANIMLAMA");
        auto* check = control<yeni_hesapTanimla, QCheckBox>("Check1");
        EXPECT_EQ(check->text(), "Hesap Sahibi Firma Adınadır.");
        EXPECT_FALSE(check->isChecked());
        EXPECT_TRUE(text("Text3")->Enabled());
        EXPECT_FALSE(combo("Combo2")->isEditable());
        EXPECT_EQ(combo("Combo2")->currentIndex(), -1);
        QStringList banks;
        for (int i = 0; i < combo("Combo2")->count(); ++i)
            banks << combo("Combo2")->itemText(i);
        EXPECT_EQ(banks, banks::bankNames());
        EXPECT_EQ(combo("Combo3")->count(), int(banks::branchNames().size()));
        EXPECT_EQ(combo("Combo3")->currentText(), "");

        fillAccount("ali veli ", "GARANTİ BBVA", "kadıköy", "TR 12'34");
        click<yeni_hesapTanimla>("Button2");
    });
    click<FIRMA_HESAPLARI>("Button2");

    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_FALSE(formLoaded<yeni_hesapTanimla>());
    EXPECT_EQ(stored("firma_id"), (QStringList{firm}));
    EXPECT_EQ(stored("hesap_sahibi"), (QStringList{"ALİ VELİ "}));
    EXPECT_EQ(stored("hesap_banka"), (QStringList{"GARANTİ BBVA"}));
    EXPECT_EQ(stored("hesap_sube"), (QStringList{"KADIKÖY"}));
    EXPECT_EQ(stored("hesap_no"), (QStringList{"TR 1234"}));
    EXPECT_EQ(rows<FIRMA_HESAPLARI>(), (QStringList{"ALİ VELİ "}));
    EXPECT_EQ(branchRows("KADIKÖY"), 1);
    EXPECT_TRUE(module_ana::SUBE_ADLARI.mid(0, module_ana::SUBE_SAYISI).contains("KADIKÖY"));
}

// The bank picked from the keyboard is found the Turkish way: "vakıfb" is
// VAKIFBANK, not VAKIF KATILIM.
TEST_F(AccountWindowsTest, ABankTypedIntoTheBankBoxIsFoundTheTurkishWay)
{
    const OneSearchPerWord oneSearch;
    QString chosen;
    inEditor(false, {}, [&] {
        QWidget& editor = form<yeni_hesapTanimla>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor, kGenerousWaitMs));
        clickInto(text("Text3")->activeBox());
        work("{Tab}");
        ASSERT_EQ(QApplication::focusWidget(), combo("Combo2"));
        work("vakıfb");
        chosen = combo("Combo2")->currentText();
        click<yeni_hesapTanimla>("Button4");
    });
    EXPECT_EQ(chosen, "VAKIFBANK");
}

TEST_F(AccountWindowsTest, SaveChecksHolderBankAndNumberInThatOrder)
{
    struct Case {
        QString holder;
        QString bank;
        QString number;
        QString message;
        const char* focus;
    };
    const QList<Case> cases = {{"", "", "", "HESAP SAHİBİ GİRİLMEDİ", "Text3"},
                               {"  ", "AKBANK", "1", "HESAP SAHİBİ GİRİLMEDİ", "Text3"},
                               {"ALİ", "", "", "BANKA SEÇİLMEDİ", "Combo2"},
                               {"ALİ", "AKBANK", "  ", "HESAP NO GİRİLMEDİ", "Text4"}};
    for (const Case& c : cases) {
        shownBoxes.clear();
        QWidget* focused = nullptr;
        QWidget* expected = nullptr;
        inEditor(false, {}, [&] {
            fillAccount(c.holder, c.bank, "", c.number);
            click<yeni_hesapTanimla>("Button2");
            focused = form<yeni_hesapTanimla>().focusWidget();
            QWidget* box = control<yeni_hesapTanimla>(c.focus);
            auto* textBox = qobject_cast<Text*>(box);
            expected = textBox ? textBox->activeBox() : box;
            click<yeni_hesapTanimla>("Button4");
        });
        ASSERT_EQ(shownBoxes.size(), 1) << c.message.toStdString();
        EXPECT_EQ(shownBoxes[0].text, c.message);
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Information);
        EXPECT_EQ(shownBoxes[0].title, "DORAVIST");
        EXPECT_EQ(focused, expected) << c.focus;
        EXPECT_TRUE(stored("hesap_id").isEmpty());
    }
}

TEST_F(AccountWindowsTest, EditShowsTheAccountWithItsBranchCompletedAndUpdatesIt)
{
    setBranches({"KADIKÖY", "KADIKÖY MERKEZ"});
    const QString id = addAccount(firm, "ALİ", "AKBANK", "KADIKÖY", "55");
    loadList();
    selectRow<FIRMA_HESAPLARI>("ALİ");

    whenShown([&] {
        EXPECT_EQ(text("Text3")->text(), "ALİ");
        EXPECT_EQ(combo("Combo2")->currentText(), "AKBANK");
        QLineEdit* branch = combo("Combo3")->lineEdit();
        EXPECT_EQ(branch->text(), "KADIKÖY MERKEZ");
        EXPECT_EQ(branch->selectedText(), " MERKEZ");
        EXPECT_EQ(branch->cursorPosition(), 7);
        EXPECT_EQ(text("Text4")->text(), "55");
        text("Text4")->setText("66");
        click<yeni_hesapTanimla>("Button2");
    });
    click<FIRMA_HESAPLARI>("Button1");

    EXPECT_EQ(stored("hesap_id"), (QStringList{id}));
    EXPECT_EQ(stored("hesap_sube"), (QStringList{"KADIKÖY MERKEZ"}));
    EXPECT_EQ(stored("hesap_no"), (QStringList{"66"}));
    EXPECT_EQ((control<FIRMA_HESAPLARI, ListView>("ListView1")->subItem(1, 3)), "66");
}

// Another copy deletes the account while its editor is open: KAYDET says the
// record is gone, the editor stays open with what was typed, and no row is made.
TEST_F(AccountWindowsTest, AnAccountDeletedByAnotherCopyIsNotSavedAndTheEditorStaysOpen)
{
    const QString id = addAccount(firm, "ALİ", "AKBANK", "MERKEZ", "55");
    loadList();
    bool openAfterSave = false;
    QString numberAfterSave;
    inEditor(true, id, [&] {
        yeni_hesapTanimla& editor = form<yeni_hesapTanimla>();
        sql("firmalar.mdb", "delete from HESAPLAR where hesap_id=?", {id});
        QWidget* number = text("Text4")->activeBox();
        clickInto(number);
        QTest::keyClick(number, Qt::Key_End);
        typeInto(number, "66");
        QTest::mouseClick(control<yeni_hesapTanimla, QPushButton>("Button2"), Qt::LeftButton);
        openAfterSave = formLoaded<yeni_hesapTanimla>() && editor.isVisible();
        numberAfterSave = text("Text4")->text();
        QTest::mouseClick(control<yeni_hesapTanimla, QPushButton>("Button4"), Qt::LeftButton);
    });
    EXPECT_EQ(messages(), QStringList{kRecordGone});
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(numberAfterSave, "5566");
    EXPECT_TRUE(stored("hesap_id").isEmpty());
    EXPECT_EQ(rows<FIRMA_HESAPLARI>(), QStringList{}) << "the account list lets the gone account go";
}

// Another copy deletes the newest firm while its account list is open: an
// account added from the list is not saved under the gone firm, the window says
// so, and the firm list lets the firm go. A firm added afterwards gets a number
// of its own and no account.
TEST_F(AccountWindowsTest, AnAccountIsNeverAddedUnderAFirmAnotherCopyDeleted)
{
    firm = addFirm("ALFA");
    addAccount(firm, "ALFA");
    form<firma_list>().FirmalariYukle();
    loadList("ALFA");
    bool openAfterSave = false;
    whenShown([&] {
        yeni_hesapTanimla& editor = form<yeni_hesapTanimla>();
        typeInto(text("Text3")->activeBox(), "ali");
        chooseBank("AKBANK");
        typeInto(text("Text4")->activeBox(), "TR 7");
        sql("firmalar.mdb", "delete from FIRMALAR where firma_id=?", {firm});
        sql("firmalar.mdb", "delete from HESAPLAR where firma_id=?", {firm});
        QTest::mouseClick(control<yeni_hesapTanimla, QPushButton>("Button2"), Qt::LeftButton);
        openAfterSave = formLoaded<yeni_hesapTanimla>() && editor.isVisible();
        if (formLoaded<yeni_hesapTanimla>())
            QTest::mouseClick(control<yeni_hesapTanimla, QPushButton>("Button4"), Qt::LeftButton);
    });
    click<FIRMA_HESAPLARI>("Button2");

    EXPECT_EQ(messages(), QStringList{kFirmGone});
    EXPECT_TRUE(openAfterSave);
    EXPECT_TRUE(stored("hesap_id").isEmpty());
    EXPECT_EQ(rows<FIRMA_HESAPLARI>(), QStringList{});
    EXPECT_EQ(rows<firma_list>(), QStringList{"KUZEY"}) << "the firm list lets the gone firm go";
    const QString added = addFirm("YENİ");
    EXPECT_NE(added, firm);
    EXPECT_TRUE(firms::accountsOf(added).isEmpty());
}

TEST_F(AccountWindowsTest, AccountWhoseBankIsGoneOpensWithNoBankChosen)
{
    addAccount(firm, "ALİ", "ESKİ BANKA", "MERKEZ", "1");
    loadList();
    selectRow<FIRMA_HESAPLARI>("ALİ");

    int chosenAtOpening = 0;
    whenShown([&] {
        chosenAtOpening = combo("Combo2")->currentIndex();
        click<yeni_hesapTanimla>("Button2");
        chooseBank("HALKBANK");
        click<yeni_hesapTanimla>("Button2");
    });
    emit control<FIRMA_HESAPLARI, ListView>("ListView1")->dblClick();

    EXPECT_EQ(chosenAtOpening, -1);
    EXPECT_EQ(messages(), (QStringList{"BANKA SEÇİLMEDİ"}));
    EXPECT_EQ(stored("hesap_banka"), (QStringList{"HALKBANK"}));
}

TEST_F(AccountWindowsTest, TickedHolderIsTheFirmsName)
{
    loadList("kuzey a.ş.");
    inEditor(false, {}, [&] {
        auto* check = control<yeni_hesapTanimla, QCheckBox>("Check1");
        text("Text3")->setText("VELİ");
        check->click();
        EXPECT_EQ(text("Text3")->text(), "kuzey a.ş.");
        EXPECT_FALSE(text("Text3")->Enabled());
        check->click();
        EXPECT_EQ(text("Text3")->text(), "") << "a holder typed before is not brought back";
        EXPECT_TRUE(text("Text3")->Enabled());
        check->click();
        fillAccount(text("Text3")->text(), "AKBANK", "merkez", "7");
        click<yeni_hesapTanimla>("Button2");
    });
    EXPECT_EQ(stored("hesap_sahibi"), (QStringList{"KUZEY A.Ş."}));
}

TEST_F(AccountWindowsTest, DeleteAsksNamingTheHolder)
{
    addAccount(firm, "KUZEY");
    addAccount(firm, "ALİ");
    loadList();
    selectRow<FIRMA_HESAPLARI>("KUZEY");

    answer = message_box::No;
    click<FIRMA_HESAPLARI>("Button3");
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].text, "KUZEY 'e AİT  HESAP SİLİNSİN Mİ?");
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Question);
    EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::YesNo);
    EXPECT_EQ(rows<FIRMA_HESAPLARI>(), (QStringList{"ALİ", "KUZEY"}));

    answer = message_box::Yes;
    click<FIRMA_HESAPLARI>("Button3");
    EXPECT_EQ(rows<FIRMA_HESAPLARI>(), (QStringList{"ALİ"}));
    EXPECT_EQ(stored("hesap_sahibi"), (QStringList{"ALİ"}));

    // Without rows the row buttons do nothing.
    sql("firmalar.mdb", "delete from HESAPLAR");
    form<FIRMA_HESAPLARI>().HESAPLARI_YUKLE();
    shownBoxes.clear();
    click<FIRMA_HESAPLARI>("Button1");
    click<FIRMA_HESAPLARI>("Button3");
    emit control<FIRMA_HESAPLARI, ListView>("ListView1")->dblClick();
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_FALSE(formLoaded<yeni_hesapTanimla>());
}

// What a branch box shows: its text, the selected part and where the caret is.
struct State {
    QString text;
    QString selected;
    int caret;
    bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* out)
{
    *out << '"' << s.text.toStdString() << "\" selected \"" << s.selected.toStdString() << "\" caret " << s.caret;
}

// The branch box on its own: what it shows after each change of its text.
class BranchBoxTest : public FirmWindowsFixture {
protected:
    void SetUp() override
    {
        FirmWindowsFixture::SetUp();
        new BranchCompletion(&box);
    }
    QLineEdit* edit() { return box.lineEdit(); }
    State state() { return {edit()->text(), edit()->selectedText(), edit()->cursorPosition()}; }

    QComboBox box;
};

TEST_F(BranchBoxTest, TypedTextIsUpperCasedAndCompletedFromTheLastMatch)
{
    struct Case {
        QStringList cache;
        QString typed;
        State shown;
    };
    const QStringList kadikoyKozyatagi = {"KADIKÖY", "KOZYATAĞI"};
    const QList<Case> cases = {
        {kadikoyKozyatagi, "k", {"KOZYATAĞI", "OZYATAĞI", 1}},
        {kadikoyKozyatagi, "ka", {"KADIKÖY", "DIKÖY", 2}},
        {kadikoyKozyatagi, "kax", {"KAX", "", 3}},
        {kadikoyKozyatagi, "kadıköy", {"KADIKÖY", "", 7}},
        {{}, "kadiköy", {"KADİKÖY", "", 7}},
        {{}, "kadıköy", {"KADIKÖY", "", 7}},
        {{"KADIKÖY", "KADIKÖY MERKEZ"}, "kadıköy", {"KADIKÖY MERKEZ", " MERKEZ", 7}},
        {{"ÇARŞI", "CADDE"}, "ç", {"ÇARŞI", "ARŞI", 1}},
    };
    for (const Case& c : cases) {
        setBranches(c.cache);
        edit()->clear();
        typeInto(edit(), c.typed);
        EXPECT_EQ(state(), c.shown) << c.typed.toStdString();
    }
}

TEST_F(BranchBoxTest, BackspaceCompletesTheRestAgain)
{
    setBranches({"KADIKÖY", "KOZYATAĞI"});
    typeInto(edit(), "k");
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(state(), (State{"KOZYATAĞI", "OZYATAĞI", 1}));
}

TEST_F(BranchBoxTest, EscapeTakesBackOnlyARestStillOffered)
{
    setBranches({"KADIKÖY", "KOZYATAĞI"});
    typeInto(edit(), "ka");
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(state(), (State{"KA", "", 2}));
    // Once the person has taken the rest (the caret moved past it), it is text.
    typeInto(edit(), "d");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(state(), (State{"KADIKÖY", "", 7}));
}

TEST_F(BranchBoxTest, TextSetByAWindowIsCompletedButAChosenEntryIsNot)
{
    setBranches({"KADIKÖY", "KADIKÖY MERKEZ"});
    box.addItems({"KADIKÖY MERKEZ", "KADIKÖY"});
    box.setEditText("kadıköy");
    EXPECT_EQ(state(), (State{"KADIKÖY MERKEZ", " MERKEZ", 7}));

    box.setCurrentIndex(1);
    EXPECT_EQ(state(), (State{"KADIKÖY", "", 7}));
    // Stepping through the list with the keys is choosing too.
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(edit()->text(), "KADIKÖY");
    // So is a click on an entry of the open list, even the entry already current.
    edit()->setText("k");
    box.showPopup();
    QAbstractItemView* list = box.view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(edit()->text(), "KADIKÖY");
    // Typing after a choice completes again.
    QTest::keyClick(edit(), Qt::Key_End);
    typeInto(edit(), " ");
    EXPECT_EQ(state(), (State{"KADIKÖY MERKEZ", "MERKEZ", 8}));
}

}  // namespace
