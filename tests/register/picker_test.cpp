/*
 * Tests the firm-and-account picker reached from the cheque window, against firms and accounts
 * seeded straight into firmalar.mdb. The add helpers insert a row, then read back the largest id,
 * so each call must finish before the next insert. inPicker registers handlers for the picker and
 * the cheque window by object name, then opens the cheque window. The cheque handler presses
 * Button3, the test's step runs inside the picker, and the optional check sees the cheque window
 * afterwards. The ListView helpers count rows and columns from one.
 */
#include <QLabel>
#include <QTest>

#include "tests/register/ChequeWindowsFixture.h"

namespace {

class PickerTest : public ChequeWindowsFixture {
protected:
    QString addFirm(const QString& name, const QString& tel = {}, const QString& fax = {}, const QString& address = {})
    {
        sql("firmalar.mdb", "insert into FIRMALAR (firma_ad, firma_tel, firma_fax, firma_adres) values (?,?,?,?)",
            {name, tel, fax, address});
        // The new firm's id is taken as max(firma_id), which is right only while ids grow with
        // each insert. value(0) gives an empty string if the query returns no row.
        return column(readerOf("firmalar.mdb"), "select max(firma_id) as id from FIRMALAR", "id").value(0);
    }
    QString addAccount(const QString& firmId, const QString& holder, const QString& bank, const QString& branch,
                       const QString& number)
    {
        sql("firmalar.mdb",
            "insert into HESAPLAR (firma_id, hesap_sahibi, hesap_banka, hesap_sube, hesap_no) values (?,?,?,?,?)",
            {firmId, holder, bank, branch, number});
        return column(readerOf("firmalar.mdb"), "select max(hesap_id) as id from HESAPLAR", "id").value(0);
    }
    // Opens a new cheque window, works the picker from its button with `step`,
    // then lets `after` look at the cheque window.
    void inPicker(const std::function<void(cek_listesine_sec&)>& step,
                  const std::function<void(cek_aliyorum&)>& after = {})
    {
        // Both handlers capture step and after by reference, so they are only valid while inPicker
        // is still running.
        onWindow["cek_listesine_sec"] = [&](QDialog& window) { step(static_cast<cek_listesine_sec&>(window)); };
        onWindow["cek_aliyorum"] = [&](QDialog& window) {
            auto& cheque = static_cast<cek_aliyorum&>(window);
            // Button3 is pressed before `after` runs, so the cheque window is checked only once
            // the picker's step has finished.
            cheque.Button3->click();
            if (after)
                after(cheque);
        };
        form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);
    }
    // Returns four cells: the row text plus sub-items 1 to 3, one for each column header. For the
    // İSTANBUL GIDA row that is {name, tel, fax, address}.
    static QStringList cells(ListView* list, int row)
    {
        QStringList texts{list->text(row)};
        for (int n = 1; n <= 3; ++n)
            texts << list->subItem(row, n);
        return texts;
    }
    static QStringList texts(ListView* list)
    {
        QStringList all;
        for (int row = 1; row <= list->rowCount(); ++row)
            all << list->text(row);
        return all;
    }
    // indexOf is zero-based, so "İSTANBUL GIDA" at index 2 becomes row 3. A missing text gives -1
    // + 1 = 0, which is not a valid row.
    static int rowOf(ListView* list, const QString& text) { return int(texts(list).indexOf(text)) + 1; }
};

TEST_F(PickerTest, ListsTheMatchingFirmsAndTheAccountsOfTheChosenOne)
{
    const QString istanbul = addFirm("İSTANBUL GIDA", "0212 1", "0212 2", "Kadıköy");
    const QString ankara = addFirm("ANKARA ISI");
    const QString ciftci = addFirm("ÇİFTÇİ İSTİF");
    const QString ayse = addAccount(istanbul, "AYŞE KAYA", "QNB", "ÇARŞI", "TR 2");
    const QString ali = addAccount(istanbul, "ALİ KAYA", "AKBANK", "MERKEZ", "TR 1");
    // The ANKARA account belongs to another firm and must not appear when İSTANBUL GIDA is chosen.
    addAccount(ankara, "ANKARA ISI", "AKBANK", "MERKEZ", "TR 3");

    inPicker([&](cek_listesine_sec& picker) {
        EXPECT_EQ(picker.windowTitle(), "LİSTEDEN EKLE");
        const QList<std::pair<const char*, QString>> captions = {
            {"Label1", "FİRMA LİSTESİ"}, {"Label2", "FİRMAYA AİT HESAP LİSTESİ"}, {"Label3", "Firma Seçilmedi..."}};
        for (const auto& [name, text] : captions)
            EXPECT_EQ(child<QLabel>(picker, name)->text(), text) << name;
        const QList<std::pair<const char*, QString>> buttons = {
            {"Button1", "FİRMA KAYIT"}, {"Button3", "HESABI SEÇ"}, {"Button4", "KAPAT"}};
        for (const auto& [name, text] : buttons)
            EXPECT_EQ(child<QPushButton>(picker, name)->text(), text) << name;
        ListView* firmList = child<ListView>(picker, "ListView1");
        ListView* accounts = child<ListView>(picker, "ListView2");
        QStringList headers;
        for (ListView* list : {firmList, accounts}) {
            for (int column = 1; column <= list->columnHeaderCount(); ++column)
                headers << list->columnHeader(column);
        }
        EXPECT_EQ(headers, (QStringList{"FİRMA ADI", "TELEFON", "FAX", "ADRES", "HESAP SAHİBİ", "BANKA", "ŞUBE",
                                        "HESAP NO"}));

        // The list is not in insertion order: ANKARA, then ÇİFTÇİ, then İSTANBUL.
        EXPECT_EQ(texts(firmList), (QStringList{"ANKARA ISI", "ÇİFTÇİ İSTİF", "İSTANBUL GIDA"}));
        const int row = rowOf(firmList, "İSTANBUL GIDA");
        EXPECT_EQ(cells(firmList, row), (QStringList{"İSTANBUL GIDA", "0212 1", "0212 2", "Kadıköy"}));
        // The row's tag carries the firm id, which the picker uses to find that firm's accounts.
        EXPECT_EQ(firmList->tag(row), istanbul);
        EXPECT_EQ(accounts->rowCount(), 0);

        emit firmList->itemClick(row);
        EXPECT_EQ(picker.Label3->text(), "İSTANBUL GIDA");
        // ALİ is listed before AYŞE even though AYŞE was inserted first, so accounts are ordered
        // too. AYŞE therefore sits in row 2.
        EXPECT_EQ(texts(accounts), (QStringList{"ALİ KAYA", "AYŞE KAYA"}));
        EXPECT_EQ(cells(accounts, 2), (QStringList{"AYŞE KAYA", "QNB", "ÇARŞI", "TR 2"}));
        EXPECT_EQ((QStringList{accounts->tag(1), accounts->tag(2)}), (QStringList{ali, ayse}));

        // Typing narrows the firms and forgets the chosen one.
        picker.Text1->setText("ist");
        // Lowercase "ist" must match the "İST" in both names but not the "ISI" of ANKARA ISI.
        EXPECT_EQ(texts(firmList), (QStringList{"ÇİFTÇİ İSTİF", "İSTANBUL GIDA"}));
        // After refilling, tags still follow their rows, so row 1 now holds ÇİFTÇİ's id.
        EXPECT_EQ(firmList->tag(1), ciftci);
        EXPECT_EQ(accounts->rowCount(), 0);
        EXPECT_EQ(picker.Label3->text(), "Firma Seçilmedi...");

        // A firm without accounts: its name, an empty list, and "HESABI SEÇ" does nothing.
        emit firmList->itemClick(1);
        EXPECT_EQ(picker.Label3->text(), "ÇİFTÇİ İSTİF");
        EXPECT_EQ(accounts->rowCount(), 0);
        // With no account rows, neither the button nor a double-click may close the picker.
        picker.Button3->click();
        emit accounts->dblClick();
        EXPECT_TRUE(formLoaded<cek_listesine_sec>());
        picker.Button4->click();
        EXPECT_FALSE(formLoaded<cek_listesine_sec>());
    });
    // The whole flow must run without raising any message box.
    EXPECT_TRUE(shownBoxes.isEmpty());
}

TEST_F(PickerTest, ChosenAccountIsWrittenIntoTheChequeWindowUntilAWriteFails)
{
    // The account's branch "kadı" is stored in lowercase and only partly. It must be completed to
    // KADIKÖY from this branch list.
    setBranches({"KADIKÖY", "MERKEZ"});
    const QString firm = addFirm("KUZEY");
    addAccount(firm, "DENİZ AK", "AKBANK", "kadı", "TR 1");
    // For this account the expected result writes only the holder; bank, branch and number stay
    // empty.
    addAccount(firm, "ESKİ BANKA", "KAPANAN BANK", "MERKEZ", "TR 2");

    struct Case {
        QString holder;      // the account row chosen; empty for none
        bool doubleClick;
        QStringList written; // holder, bank, branch, account number as the cheque window shows them
    };
    const Case cases[] = {
        {"DENİZ AK", false, {"DENİZ AK", "AKBANK", "KADIKÖY", "TR 1"}},
        {"DENİZ AK", true, {"DENİZ AK", "AKBANK", "KADIKÖY", "TR 1"}},
        {"ESKİ BANKA", false, {"ESKİ BANKA", "", "", ""}},
        {"", false, {"", "", "", ""}},
    };
    // Each case opens its own cheque window, so nothing written in one case is carried into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder.toStdString() + (c.doubleClick ? " double-click" : " button"));
        QStringList written;
        QString selectedCompletion;
        bool pickerOpen = true;
        inPicker(
            [&](cek_listesine_sec& picker) {
                // KUZEY is the only firm, so row 1 is always it.
                emit picker.ListView1->itemClick(1);
                // In gtest, an ASSERT failing inside this lambda returns only from the lambda, not
                // from the test.
                ASSERT_EQ(picker.ListView2->rowCount(), 2);
                // Clearing first makes sure the empty-holder case really has no account selected.
                picker.ListView2->clearSelection();
                if (!c.holder.isEmpty())
                    picker.ListView2->setSelected(rowOf(picker.ListView2, c.holder), true);
                if (c.doubleClick)
                    emit picker.ListView2->dblClick();
                else
                    picker.Button3->click();
            },
            [&](cek_aliyorum& cheque) {
                // By the time the cheque window is inspected, choosing an account must already
                // have closed the picker.
                pickerOpen = formLoaded<cek_listesine_sec>();
                written = QStringList{cheque.Text3->text(), cheque.Combo2->currentText(), cheque.Combo3->currentText(),
                                      cheque.Text4->text()};
                // After "kadı" is completed to KADIKÖY, the added part "KÖY" is left selected
                // after the typed prefix.
                selectedCompletion = cheque.Combo3->lineEdit()->selectedText();
                cheque.Button4->click();
            });
        EXPECT_FALSE(pickerOpen);
        EXPECT_EQ(written, c.written);
        // Only the cases that completed a branch are checked for the selected completion.
        if (c.written.value(2) == "KADIKÖY")
            EXPECT_EQ(selectedCompletion, "KÖY");
    }
    EXPECT_TRUE(shownBoxes.isEmpty());
}

// What is done in the firm window opened from "FİRMA KAYIT" shows in the picker
// as soon as that window closes: a firm added there is listed at once, under the
// search text as typed, and the firm chosen before stays chosen with its accounts.
TEST_F(PickerTest, AFirmAddedThroughTheFirmButtonIsListedAtOnce)
{
    const QString ada = addFirm("ADA");
    addAccount(ada, "ALİ KAYA", "AKBANK", "MERKEZ", "TR 1");
    addFirm("KUZEY");
    bool firmListShown = false;
    QStringList listedAfter;
    QString chosenAfter;
    QStringList accountsAfter;
    QString searchAfter;
    inPicker([&](cek_listesine_sec& picker) {
        // Real keyboard and mouse events are used here, so the picker must be the active window
        // first.
        activate(picker);
        clickInto(picker.Text1->activeBox());
        typeInto(picker.Text1->activeBox(), "a");
        ASSERT_EQ(texts(picker.ListView1), QStringList{"ADA"});
        QCoreApplication::processEvents();  // the refilled list lays its rows out
        // The model index is zero-based, unlike ListView rows, so index(0, 0) is the ADA row.
        const QRect adaRow = picker.ListView1->visualRect(picker.ListView1->model()->index(0, 0));
        QTest::mouseClick(picker.ListView1->viewport(), Qt::LeftButton, {}, adaRow.center());
        ASSERT_EQ(picker.Label3->text(), "ADA");

        // Modals nest: Button1 opens the firm list, and its Button2 opens the editor where the new
        // firm is typed.
        whileModalIsUp([&] { QTest::mouseClick(picker.Button1, Qt::LeftButton); }, [&](QDialog& firms) {
            firmListShown = firms.objectName() == "firma_list";
            whileModalIsUp([&] { QTest::mouseClick(child<QPushButton>(firms, "Button2"), Qt::LeftButton); },
                           [&](QDialog& editor) {
                               QWidget* name = child<Text>(editor, "Text2")->activeBox();
                               clickInto(name);
                               // The name is typed as "bora" but expected back as "BORA".
                               typeInto(name, "bora");
                               QTest::mouseClick(child<QPushButton>(editor, "Button2"), Qt::LeftButton);
                           });
            // Closing the firm list is what should make the picker refresh.
            QTest::mouseClick(child<QPushButton>(firms, "Button4"), Qt::LeftButton);
        });
        // These values are read after the firm list has closed but while the picker is still open.
        listedAfter = texts(picker.ListView1);
        chosenAfter = picker.Label3->text();
        accountsAfter = texts(picker.ListView2);
        searchAfter = picker.Text1->text();
        QTest::mouseClick(picker.Button4, Qt::LeftButton);
    });
    EXPECT_TRUE(firmListShown);
    // BORA is listed because it also matches the search text "a", which is kept.
    EXPECT_EQ(listedAfter, (QStringList{"ADA", "BORA"}));
    EXPECT_EQ(searchAfter, "a");
    EXPECT_EQ(chosenAfter, "ADA");
    EXPECT_EQ(accountsAfter, QStringList{"ALİ KAYA"});
    // Any messages shown are joined into the failure text, so an unexpected box can be read in the
    // test output.
    EXPECT_TRUE(shownBoxes.isEmpty()) << messages().join(" | ").toStdString();
}

}  // namespace
