/*
 * Drives the main cheque window's edit action (Button5, or a double-click on the list) and its
 * delete action (Button2) end to end against CEKLER.mdb. Cheques are inserted straight through
 * SQL, the main window is shown and a row is selected or clicked, and steps registered in onWindow
 * fill in, save or close the modal cheque window while its opening call is still running. The
 * fixture's password answers the confirmation window, so each test sets it before pressing a
 * button. The opened names, shownBoxes, the stored fields, the list rows and the detail panel are
 * then read back and compared.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "foundation/ui/DateBox.h"
#include "register/core/ChequeList.h"
#include "tests/common/RecordGone.h"
#include "tests/common/Waiting.h"
#include "tests/register/ChequeWindowsFixture.h"

namespace {

class ChequeEditDeleteTest : public ChequeWindowsFixture {
protected:
    // A cheque with every field set, recorded by `userName` / `userId`; returns its cek_id.
    QString addRecordedCheque(int direction, const QString& due, const QString& userName, const QString& userId,
                              const QString& amount = "1.250,00")
    {
        // The parameters bind in order to direction, due date, amount, user name and user id; the
        // other seven fields are fixed, so later checks can compare B-12, TAHSİLE VERİLDİ, KUZEY
        // LTD, QNB, MERKEZ, TR 9 and ilk not by value.
        sql("CEKLER.mdb",
            "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, cek_banka, cek_sube, "
            "cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) "
            "values (?, ?, ?, 'B-12', 'TAHSİLE VERİLDİ', 'KUZEY LTD', 'QNB', 'MERKEZ', 'TR 9', 'ilk not', ?, ?)",
            {QString::number(direction), due, amount, userName, userId});
        // The id is read back as the largest cek_id, which is the row just inserted as long as no
        // larger id was already stored.
        return lastChequeId();
    }
    static void selectTag(cek_ana& main, const QString& id)
    {
        // rowOfTag counts rows from 1 and answers 0 for a tag not listed, so the assertion stops
        // before row 0 would be selected.
        const int row = rowOfTag(main.ListView1, id);
        ASSERT_GT(row, 0);
        main.ListView1->setSelected(row, true);
    }
    // A click on the cheque's row, as a person makes it: it selects the row and
    // shows the cheque in the detail panel.
    static void clickRow(cek_ana& main, const QString& id)
    {
        QCoreApplication::processEvents();  // the rebuilt list lays its rows out
        const int row = rowOfTag(main.ListView1, id);
        ASSERT_GT(row, 0);
        // List rows start at 1 while model indexes start at 0, hence row - 1.
        const QRect cell = main.ListView1->visualRect(main.ListView1->model()->index(row - 1, 1));
        QTest::mouseClick(main.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
        // Picture5 being visible is what the tests read as the detail panel showing a cheque.
        ASSERT_TRUE(main.Picture5->isVisible());
    }
    static QStringList panelShows(cek_ana& main)
    {
        // The order is due date, amount, status, owner, description, as the expectation after the
        // first edit below shows.
        return {main.tarihBox->value(), main.Text2->text(), main.Text7->text(), main.Text4->text(), main.Text6->text()};
    }
    static void showDirection(cek_ana& main, int direction)
    {
        // Setting the index does not emit activated, so the signal is emitted by hand; index 0
        // lists the cheques whose window is captioned ÇEK ALIYORUM, index 1 those captioned ÇEK
        // KESİYORUM.
        main.Combo1->setCurrentIndex(direction);
        emit main.Combo1->activated(direction);
        QCoreApplication::processEvents();  // the list is reloaded as the event loop turns
    }
};

TEST_F(ChequeEditDeleteTest, RecordingUserIsFoundByTheChequeId)
{
    const QString id = addRecordedCheque(0, "01.02.2020", "ZEYNEP", zeynep);
    cek_ana& main = form<cek_ana>();
    struct Case {
        QString id;
        bool wantId;
        QString owner;
    };
    // With wantId the owner's user id comes back, otherwise the stored user name; an id with no
    // cheque gives an empty string either way.
    const Case cases[] = {{id, true, zeynep}, {id, false, "ZEYNEP"}, {"999", true, ""}, {"999", false, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(main.CEKIN_SAHIP_ID(c.id, c.wantId), c.owner) << c.id.toStdString() << " " << c.wantId;
}

TEST_F(ChequeEditDeleteTest, EditOpensTheChequeAfterItsUserConfirmedAndRewritesTheSameRow)
{
    // One cached branch begins with the other, so the stored MERKEZ is shown completed to
    // MERKEZEFENDİ.
    setBranches({"MERKEZ", "MERKEZEFENDİ"});
    const QString due = dayText(-10);
    const QString id = addRecordedCheque(0, due, "ZEYNEP", zeynep);
    const QString other = addRecordedCheque(0, dayText(-20), "AHMET", ahmet);
    cek_ana& main = activeMainWindow();
    selectTag(main, id);
    // The cheque was recorded by ZEYNEP, so her password passes the confirmation asked before the
    // window opens.
    password = "zeynep-2";
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& w = static_cast<cek_aliyorum&>(window);
        EXPECT_EQ(w.windowTitle(), "ÇEK ALIYORUM");
        EXPECT_EQ(w.tarihBox->value(), due);
        EXPECT_EQ(w.Text1->text(), "1.250,00");
        // Label9 spells out the amount in words.
        EXPECT_EQ(w.Label9->text(), "BİNİKİYÜZELLİ TL SIFIR YKR");
        EXPECT_EQ(w.Text2->text(), "B-12");
        EXPECT_EQ(w.Combo1->currentText(), "TAHSİLE VERİLDİ");
        EXPECT_EQ(w.Text3->text(), "KUZEY LTD");
        EXPECT_EQ(w.Combo2->currentText(), "QNB");
        // The stored branch is completed like typing when a longer cached name begins with it.
        EXPECT_EQ(w.Combo3->currentText(), "MERKEZEFENDİ");
        EXPECT_EQ(w.Combo3->lineEdit()->selectedText(), "EFENDİ");
        EXPECT_EQ(w.Text4->text(), "TR 9");
        EXPECT_EQ(w.Text5->text(), "ilk not");
        EXPECT_EQ(w.Combo4->currentText(), "ZEYNEP");
        // While a cheque is edited its recording user cannot be changed, and Button5 is not
        // offered.
        EXPECT_FALSE(w.Combo4->isEnabled());
        EXPECT_TRUE(w.Button5->isHidden());
        w.Text1->setText("2000");
        w.Text5->setText("ikinci not");
        // The step runs inside the modal call, so every check on the window must come before
        // Button2 saves and closes it.
        w.Button2->click();
    };
    main.Button5->click();

    EXPECT_TRUE(shownBoxes.isEmpty()) << messages().join(" | ").toStdString();
    // One confirmation, before the window opened; none when saving.
    EXPECT_EQ(opened, (QStringList{"guvenlikgecidi", "cek_aliyorum"}));
    EXPECT_EQ(confirmedLabel, "ZEYNEP");
    EXPECT_FALSE(formLoaded<cek_aliyorum>());
    EXPECT_EQ(chequeCount(), 2);
    // The branch is stored with its completion because the selection was left in place, and the
    // typed 2000 is stored as 2.000,00.
    EXPECT_EQ(storedFields(id), (QStringList{"0", due, "2.000,00", "B-12", "TAHSİLE VERİLDİ", "KUZEY LTD", "QNB",
                                             "MERKEZEFENDİ", "TR 9", "ikinci not", "ZEYNEP", zeynep}));
    // Index 2 is the amount: the other cheque keeps its 1.250,00.
    EXPECT_EQ(storedFields(other).value(2), "1.250,00");
    const int row = rowOfTag(main.ListView1, id);
    ASSERT_GT(row, 0);
    // The reloaded list shows the new amount in column 1 of the edited row.
    EXPECT_EQ(main.ListView1->subItem(row, 1), "2.000,00");
}

// Another copy deletes the cheque while its window is open for a change:
// KAYDET says the record is gone, the window stays open with what was typed,
// and no cheque is made. The main list no longer shows the cheque, nor does
// the detail panel.
TEST_F(ChequeEditDeleteTest, AChequeDeletedByAnotherCopyIsNotSavedAndItsWindowStaysOpen)
{
    const QString id = addRecordedCheque(0, dayText(-10), "ZEYNEP", zeynep);
    const QString other = addRecordedCheque(0, dayText(-11), "AHMET", ahmet);
    cek_ana& main = activeMainWindow();
    clickRow(main, id);
    password = "zeynep-2";
    bool openAfterSave = false;
    QString descriptionAfterSave;
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& w = static_cast<cek_aliyorum&>(window);
        activate(window);
        // The delete goes straight to the file while the window is open, as another copy of the
        // program would make it.
        sql("CEKLER.mdb", "delete from CEKLERIM where cek_id=?", {id});
        // Ctrl+End moves the caret to the end of the description so that the typing is appended to
        // ilk not.
        QWidget* description = w.Text5->activeBox();
        clickInto(description);
        QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
        typeInto(description, " değişti");
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        // Read before Button4 closes the window; a save that went through would already have
        // closed it.
        openAfterSave = formLoaded<cek_aliyorum>() && w.isVisible();
        descriptionAfterSave = w.Text5->text();
        // Closing the window lets the modal call from Button5 return.
        QTest::mouseClick(w.Button4, Qt::LeftButton);
    };
    QTest::mouseClick(main.Button5, Qt::LeftButton);

    EXPECT_EQ(messages(), QStringList{kRecordGone});
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(descriptionAfterSave, "ilk not değişti");
    // Only the other cheque is left, so the failed save made no new row.
    EXPECT_EQ(chequeCount(), 1);
    EXPECT_EQ(rowOfTag(main.ListView1, id), 0);
    EXPECT_GT(rowOfTag(main.ListView1, other), 0);
    // The panel hides because the cheque it showed no longer exists.
    EXPECT_FALSE(main.Picture5->isVisible());
}

// Another copy deletes the newest cheque while its window is open for a
// change, then records a new cheque: the new one gets a number of its own, so
// KAYDET says the record is gone and the new cheque stays as it was recorded.
TEST_F(ChequeEditDeleteTest, AChequeRecordedByAnotherCopyIsNotWrittenOverByAWindowOpenOnADeletedOne)
{
    addRecordedCheque(0, dayText(-11), "AHMET", ahmet);
    // The edited cheque is inserted last, so it holds the largest id at the moment it is deleted.
    const QString id = addRecordedCheque(0, dayText(-10), "ZEYNEP", zeynep);
    cek_ana& main = activeMainWindow();
    clickRow(main, id);
    password = "zeynep-2";
    QString recorded;
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& w = static_cast<cek_aliyorum&>(window);
        activate(window);
        sql("CEKLER.mdb", "delete from CEKLERIM where cek_id=?", {id});
        // The new cheque differs from the deleted one in direction, due date, amount and user, so
        // any overwrite by the save would show in its stored fields.
        recorded = addRecordedCheque(1, dayText(5), "AHMET", ahmet, "77,00");
        QWidget* description = w.Text5->activeBox();
        clickInto(description);
        QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
        typeInto(description, " değişti");
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        // Closing only when the window is still loaded keeps the modal call from waiting, whatever
        // the save did.
        if (formLoaded<cek_aliyorum>())
            QTest::mouseClick(w.Button4, Qt::LeftButton);
    };
    QTest::mouseClick(main.Button5, Qt::LeftButton);

    EXPECT_EQ(messages(), QStringList{kRecordGone});
    EXPECT_NE(recorded, id);
    EXPECT_EQ(storedFields(recorded), (QStringList{"1", dayText(5), "77,00", "B-12", "TAHSİLE VERİLDİ", "KUZEY LTD",
                                                   "QNB", "MERKEZ", "TR 9", "ilk not", "AHMET", ahmet}));
}

// The detail panel shows what is stored: after a change saved through
// "ÇEK BİLGİ DÜZENLE", the new amount, status, due date and description. A
// cheque the panel shows that another change leaves alone keeps its values.
TEST_F(ChequeEditDeleteTest, TheDetailPanelShowsTheChequeAsStoredAfterAnEdit)
{
    const QString id = addRecordedCheque(0, dayText(-10), "ZEYNEP", zeynep);
    // The amount 300,00 tells this cheque apart from the edited one in the panel.
    const QString other = addRecordedCheque(0, dayText(-20), "AHMET", ahmet, "300,00");
    const QString newDue = dayText(-5);
    cek_ana& main = activeMainWindow();
    password = "zeynep-2";
    // The inner step captures typing by reference, which is enough because the step only runs
    // during the Button5 click inside this same call.
    const auto editAs = [&](const std::function<void(cek_aliyorum&)>& typing) {
        onWindow["cek_aliyorum"] = [&](QDialog& window) {
            auto& w = static_cast<cek_aliyorum&>(window);
            activate(window);
            typing(w);
            QTest::mouseClick(w.Button2, Qt::LeftButton);
        };
        QTest::mouseClick(main.Button5, Qt::LeftButton);
        EXPECT_TRUE(shownBoxes.isEmpty()) << messages().join(" | ").toStdString();
    };

    clickRow(main, id);
    editAs([&](cek_aliyorum& w) {
        clickInto(w.Text1->activeBox());  // the whole amount selected
        work("2000");
        // The dots are removed from newDue, so only its digits are typed into the date box.
        clickInto(w.tarihBox->findChild<QLineEdit*>());
        work(QString(newDue).remove('.'));
        QTest::mouseClick(w.Combo1, Qt::LeftButton);
        // Without the pop-up open, the arrow keys and Return would not go to the list of statuses.
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        // steps is the signed distance from the current status to KARŞILIKSIZ; a positive distance
        // is walked with Down and a negative one with Up, and Return picks the entry.
        const int steps = w.Combo1->findText("KARŞILIKSIZ") - w.Combo1->currentIndex();
        for (int step = 0; step < qAbs(steps); ++step)
            work(steps > 0 ? "{Down}" : "{Up}");
        work("{Return}");
        clickInto(w.Text5->activeBox());
        QTest::keyClick(w.Text5->activeBox(), Qt::Key_End, Qt::ControlModifier);
        work(" ve sonra");
    });
    // Fields 1 to 4 are the due date, amount, number and status.
    EXPECT_EQ(storedFields(id).mid(1, 4), (QStringList{newDue, "2.000,00", "B-12", "KARŞILIKSIZ"}));
    EXPECT_TRUE(main.Picture5->isVisible());
    // The panel shows the stored values, including the amount formatted as 2.000,00 and the
    // appended description.
    EXPECT_EQ(panelShows(main), (QStringList{newDue, "2.000,00", "KARŞILIKSIZ", "KUZEY LTD", "ilk not ve sonra"}));

    // The other cheque on show, the edited one changed again: the panel keeps the other.
    clickRow(main, other);
    const QStringList otherShown = panelShows(main);
    // The panel now shows the other cheque, and this snapshot is what it must keep.
    ASSERT_EQ(otherShown.value(1), "300,00");
    // A press on the edited cheque let go above the rows selects it without a click on it.
    const QRect edited = main.ListView1->visualRect(main.ListView1->model()->index(rowOfTag(main.ListView1, id) - 1, 1));
    // The press lands on the edited row, and the release lands at y = -4, above the viewport, so
    // no click on the row is made.
    QTest::mousePress(main.ListView1->viewport(), Qt::LeftButton, {}, edited.center());
    QTest::mouseMove(main.ListView1->viewport(), QPoint(edited.center().x(), -4));
    QTest::mouseRelease(main.ListView1->viewport(), Qt::LeftButton, {}, QPoint(edited.center().x(), -4));
    ASSERT_EQ(main.ListView1->tag(main.ListView1->selectedRow()), id);
    // A selection made without a click does not change what the panel shows.
    ASSERT_EQ(panelShows(main), otherShown);
    editAs([](cek_aliyorum& w) {
        clickInto(w.Text1->activeBox());
        // The 5 replaces the whole selected amount and is stored as 5,00.
        work("5");
    });
    EXPECT_EQ(storedFields(id).value(2), "5,00");
    EXPECT_EQ(panelShows(main), otherShown);
}

TEST_F(ChequeEditDeleteTest, BranchCompletionStaysSelectedWhenTheWindowShowsAndTheNextLetterReplacesIt)
{
    // As in the edit test, the stored MERKEZ is completed to MERKEZEFENDİ when the window opens.
    setBranches({"MERKEZ", "MERKEZEFENDİ"});
    const QString id = addRecordedCheque(0, dayText(-10), "AHMET", ahmet);
    QString shownSelection;
    QString afterTyping;
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& w = static_cast<cek_aliyorum&>(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
        // A line edit answers its window's activation in a call it posts: it has
        // run once the posted events are delivered.
        QCoreApplication::sendPostedEvents();
        QLineEdit* branch = w.Combo3->lineEdit();
        shownSelection = branch->selectedText();
        // Caret 6 sits right after MERKEZ, with EFENDİ selected after it.
        EXPECT_EQ(branch->cursorPosition(), 6);
        // Tabbing from the bank box into the branch box keeps the completion selected.
        w.Combo2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Combo2, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.Combo3);
        // The typed letter replaces the selected EFENDİ, and the box shows it upper-cased as Ş.
        typeInto(branch, "ş");
        afterTyping = w.Combo3->currentText();
        // Button4 closes the window without saving, so the stored cheque stays as it was.
        w.Button4->click();
    };
    // The window is opened straight through CEK_AL_FORM with true and the cheque's id, so no
    // confirmation window comes first.
    form<cek_aliyorum>().CEK_AL_FORM(true, id, 0);

    EXPECT_EQ(shownSelection, "EFENDİ");
    EXPECT_EQ(afterTyping, "MERKEZŞ");
}

TEST_F(ChequeEditDeleteTest, EditTakesTheDirectionOfTheListAndDoubleClickEditsLikeTheButton)
{
    struct Case {
        int direction;
        bool doubleClick;
        QString caption;
    };
    // Both directions go through the button or the double-click, so the caption shows which
    // direction the edit took from the list.
    const Case cases[] = {{0, true, "ÇEK ALIYORUM"}, {1, false, "ÇEK KESİYORUM"}, {1, true, "ÇEK KESİYORUM"}};
    const QString received = addRecordedCheque(0, dayText(-4), "AHMET", ahmet);
    const QString issued = addRecordedCheque(1, dayText(-5), "AHMET", ahmet);
    cek_ana& main = activeMainWindow();
    password = "ahmet-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + (c.doubleClick ? " double-click" : " button"));
        const QString id = c.direction == 0 ? received : issued;
        // The list is switched first so that the cheque of that direction is listed and can be
        // selected.
        showDirection(main, c.direction);
        selectTag(main, id);
        QString caption;
        onWindow["cek_aliyorum"] = [&](QDialog& window) {
            caption = window.windowTitle();
            // The save follows at once, without any change being made.
            child<QPushButton>(window, "Button2")->click();
        };
        if (c.doubleClick)
            emit main.ListView1->dblClick();
        else
            main.Button5->click();
        EXPECT_EQ(caption, c.caption);
        // Field 0 is the direction, which the save must keep as 0 or 1.
        EXPECT_EQ(storedFields(id).value(0), QString::number(c.direction));
        // Each save rewrites its row, so the count stays at the two inserted cheques.
        EXPECT_EQ(chequeCount(), 2);
    }
}

TEST_F(ChequeEditDeleteTest, ChequeUnderAnOutdatedUserNameOpensWithTheUserWhoConfirmed)
{
    // The stored user name no longer matches ZEYNEP's name, while the stored user id is still
    // hers.
    const QString id = addRecordedCheque(0, dayText(-4), "ZEYNEP ESKİ", zeynep);
    cek_ana& main = activeMainWindow();
    selectTag(main, id);
    password = "zeynep-2";
    QString shownUser;
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        shownUser = static_cast<cek_aliyorum&>(window).Combo4->currentText();
        child<QPushButton>(window, "Button2")->click();
    };
    main.Button5->click();
    EXPECT_EQ(shownUser, "ZEYNEP");
    EXPECT_TRUE(shownBoxes.isEmpty()) << messages().join(" | ").toStdString();
    // Fields 10 and 11 are rewritten with the confirmed user's current name and id.
    EXPECT_EQ(storedFields(id).mid(10), (QStringList{"ZEYNEP", zeynep}));
}

TEST_F(ChequeEditDeleteTest, ClosingTheChequeWindowLeavesRowAndListAsTheyWere)
{
    const QString id = addRecordedCheque(0, dayText(-4), "AHMET", ahmet);
    cek_ana& main = activeMainWindow();
    selectTag(main, id);
    // Row 1 is ticked so that a reload of the list, which would drop the tick, would show.
    main.ListView1->setChecked(1, true);
    password = "ahmet-1";
    onWindow["cek_aliyorum"] = [](QDialog& window) {
        static_cast<cek_aliyorum&>(window).Text1->setText("9");
        child<QPushButton>(window, "Button4")->click();
    };
    // queriesRun is unchanged when the list was not queried again, so closing the window did not
    // reload it.
    const int queries = cheque_list::queriesRun();
    main.Button5->click();
    EXPECT_EQ(cheque_list::queriesRun(), queries);
    EXPECT_TRUE(main.ListView1->isChecked(1));
    // The amount typed as 9 was never stored.
    EXPECT_EQ(storedFields(id).value(2), "1.250,00");
}

TEST_F(ChequeEditDeleteTest, DeleteAsksAfterTheConfirmationAndDeletesOnlyOnYes)
{
    struct Case {
        int answer;
        bool deleted;
    };
    // The No answer must leave everything in place; the Yes answer deletes the cheque.
    const Case cases[] = {{message_box::No, false}, {message_box::Yes, true}};
    const QString due = dayText(-6);
    const QString id = addRecordedCheque(0, due, "AHMET", ahmet, "1.250,00");
    const QString shownInPanel = addRecordedCheque(0, dayText(-7), "ZEYNEP", zeynep, "3.000,00");
    cek_ana& main = activeMainWindow();
    password = "ahmet-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        shownBoxes.clear();
        opened.clear();
        answer = c.answer;
        // The detail panel shows another cheque than the one deleted.
        emit main.ListView1->itemClick(rowOfTag(main.ListView1, shownInPanel));
        ASSERT_TRUE(main.Picture5->isVisible());
        main.ListView1->setChecked(rowOfTag(main.ListView1, shownInPanel), true);
        selectTag(main, id);
        const int queries = cheque_list::queriesRun();
        // Label10 holds the number of ticked rows, and it is compared after the rebuild.
        const QString tickedCount = main.Label10->text();

        main.Button2->click();

        EXPECT_EQ(opened, QStringList{"guvenlikgecidi"});
        ASSERT_EQ(shownBoxes.size(), 1);
        // The question is built from the cheque's due date and its amount.
        EXPECT_EQ(shownBoxes[0].text, due + " VADELİ ve 1.250,00 TUTARLI ÇEK SİLİN SİN Mİ?");
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Question);
        EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::YesNo);
        EXPECT_EQ(shownBoxes[0].title, "DORAVIST");
        // storedFields comes back empty once the row is gone.
        EXPECT_EQ(storedFields(id).isEmpty(), c.deleted);
        EXPECT_EQ(rowOfTag(main.ListView1, id) == 0, c.deleted);
        EXPECT_EQ(main.Picture5->isVisible(), !c.deleted);
        // A deletion reloads the list with exactly one query; No runs none.
        EXPECT_EQ(cheque_list::queriesRun() - queries, c.deleted ? 1 : 0);
        // A rebuild drops the ticks and recounts the ticked labels.
        EXPECT_EQ(main.ListView1->isChecked(rowOfTag(main.ListView1, shownInPanel)), !c.deleted);
        EXPECT_EQ(main.Label10->text(), c.deleted ? QString("0") : tickedCount);
    }
    // After both passes only shownInPanel is left.
    EXPECT_EQ(chequeCount(), 1);
}

TEST_F(ChequeEditDeleteTest, NeitherActionGoesOnWithoutTheRecordingUsersConfirmation)
{
    const QString id = addRecordedCheque(0, dayText(-4), "AHMET", ahmet);
    // The orphan's user id matches no loaded user, so both buttons stop with the not-found message
    // before any confirmation window opens.
    const QString orphan = addRecordedCheque(0, dayText(-5), "SİLİNEN", "77");
    cek_ana& main = activeMainWindow();
    struct Case {
        const char* button;
        QString cheque;
        QString typed;
        QStringList opened;
        QStringList messages;
    };
    // An empty password cancels the confirmation, and nothing more is shown.
    const Case cases[] = {
        {"Button5", id, "yanlış", {"guvenlikgecidi"}, {"ŞİFRENİZ ONAYLANMADI"}},
        {"Button2", id, "yanlış", {"guvenlikgecidi"}, {"ŞİFRENİZ ONAYLANMADI"}},
        {"Button2", id, "", {"guvenlikgecidi"}, {}},
        {"Button5", orphan, "ahmet-1", {}, {"BU YETKİLİ BULUNAMADI.SİLİNMİŞ OLABİLİR"}},
        {"Button2", orphan, "ahmet-1", {}, {"BU YETKİLİ BULUNAMADI.SİLİNMİŞ OLABİLİR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.typed.toStdString());
        shownBoxes.clear();
        opened.clear();
        password = c.typed;
        // Yes is preset so that a passed confirmation would go on to delete; a count of 2 proves
        // that no deletion took place.
        answer = message_box::Yes;
        selectTag(main, c.cheque);
        main.findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(chequeCount(), 2);
    }
}

TEST_F(ChequeEditDeleteTest, WithoutASelectedRowNothingHappens)
{
    cek_ana& main = activeMainWindow();
    password = "ahmet-1";
    answer = message_box::Yes;
    const auto pressAll = [&] {
        main.Button5->click();
        main.Button2->click();
        emit main.ListView1->dblClick();
    };
    // With no rows in the list, none of the three actions opens anything.
    pressAll();  // an empty list
    addRecordedCheque(0, dayText(-4), "AHMET", ahmet);
    // CEKLERI_YUKLE reloads the list so that the new cheque is listed before its selection is
    // cleared.
    main.CEKLERI_YUKLE();
    ASSERT_EQ(main.ListView1->rowCount(), 1);
    main.ListView1->clearSelection();
    pressAll();  // rows, none selected
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_EQ(chequeCount(), 1);
}

}  // namespace
