/*
 * Drives the cek_durumlari window through UserWindowsFixture and checks each user action against
 * three places a status lives: the CEK_DURUM table in tanimlar.mdb, the rows of the window's list,
 * and the module_ana status arrays. Tests seed or empty the table with sql, call window() to
 * refill the list, then act with button clicks, real mouse events on the list viewport or emitted
 * list signals. The fixture's shownBoxes, colourStarts and chequeReloads record the message boxes,
 * colour-chooser starts and main-list reloads an action caused. Its answer and chosenColour script
 * the replies to boxes and to the chooser.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "foundation/ui/WindowsColor.h"
#include "tests/common/RecordGone.h"
#include "tests/common/Waiting.h"
#include "tests/definitions/UserWindowsFixture.h"

namespace {

// One CEK_DURUM record as read back, both fields kept as the text the reader returns, e.g.
// "16777215" and "1".
struct StoredStatus {
    QString renk;
    QString hatirlatilsin;
};

class StatusWindowTest : public UserWindowsFixture {
protected:
    // Refills the list from the table on every call, so a test that changes CEK_DURUM directly
    // calls window() again to see the change.
    cek_durumlari& window()
    {
        form<cek_durumlari>().CEK_DURUMLARINI_YUKLE(false);
        return form<cek_durumlari>();
    }
    ListView* statusList() { return list<cek_durumlari>(); }
    Text* nameBox() { return control<cek_durumlari, Text>("Text1"); }
    QCheckBox* tick() { return control<cek_durumlari, QCheckBox>("Check1"); }
    // True when the focus widget is the name box's active inner box, which both a refused and a
    // successful add must leave focused.
    bool focusOnName() { return form<cek_durumlari>().focusWidget() == nameBox()->activeBox(); }
    void setStatuses(const QList<QStringList>& statuses)
    {
        // Empties the table first so the list holds only the given statuses; each entry needs
        // three strings (name, colour, flag), since status[2] is read unchecked.
        sql("tanimlar.mdb", "delete from CEK_DURUM");
        for (const QStringList& status : statuses)
            sql("tanimlar.mdb", "insert into CEK_DURUM (durum_ad, durum_renk, durum_hatirlatilsin) values (?,?,?)",
                {status[0], status[1], status[2]});
    }
    // Colour and reminder come from two separate queries on the same name, so with duplicate names
    // the pair may not come from one row.
    std::optional<StoredStatus> stored(const QString& name)
    {
        const QStringList renk =
            column(readerOf("tanimlar.mdb"), "select * from CEK_DURUM where durum_ad=?", "durum_renk", {name});
        // No colour row means no record, which is how the delete tests see a status gone.
        if (renk.isEmpty())
            return std::nullopt;
        return StoredStatus{renk[0], value("tanimlar.mdb", "select * from CEK_DURUM where durum_ad=?",
                                           "durum_hatirlatilsin", {name})};
    }
    // The status cache entry of a name.
    QString cachedColour(const QString& name)
    {
        // Walks module_ana's parallel name and colour arrays up to DURUM_SAYISI; the first match
        // wins, and "-" marks a name the cache does not hold, e.g. after a delete.
        for (int i = 0; i < module_ana::DURUM_SAYISI; ++i) {
            if (module_ana::DURUM_ADLARI[i] == name)
                return module_ana::DURUM_RENKLERI[i];
        }
        return "-";
    }
    // Same search as cachedColour, over the reminder array.
    QString cachedReminder(const QString& name)
    {
        for (int i = 0; i < module_ana::DURUM_SAYISI; ++i) {
            if (module_ana::DURUM_ADLARI[i] == name)
                return module_ana::DURUM_HATIRLATMALARI[i];
        }
        return "-";
    }
    // A mouse press, or a double-click, on a row as a user makes it (the window on screen).
    QPoint rowCentre(const QString& text)
    {
        // Mouse coordinates only map onto rows once the window is shown and exposed, so it is
        // shown on the first call and reused after that.
        if (!form<cek_durumlari>().isVisible()) {
            form<cek_durumlari>().show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form<cek_durumlari>(), kGenerousWaitMs));
        }
        QCoreApplication::processEvents();  // the refilled list lays its rows out
        // rowOf counts from 1 and gives 0 for a missing name, hence the GT check and row - 1 for
        // the model index.
        const int row = rowOf<cek_durumlari>(text);
        EXPECT_GT(row, 0) << text.toStdString();
        // Each action a little to the right of the last, so that two in a row are
        // never taken for one double-click.
        const QRect cell = statusList()->visualRect(statusList()->model()->index(row - 1, 0));
        // Steps 12 pixels per call, wrapping within the viewport width less 4, with qMax keeping
        // the modulus at least 1; on a 100-pixel viewport the x values run 14, 26, …, 86, then 2.
        nextX_ = (nextX_ + 12) % qMax(1, statusList()->viewport()->width() - 4);
        return QPoint(2 + nextX_, cell.center().y());
    }
    // Kept across calls within one test so that successive actions land at different x.
    int nextX_ = 0;
    // Press and release at one point make a single click with the given button; a right click
    // toggles the reminder.
    void press(const QString& text, Qt::MouseButton button)
    {
        const QPoint at = rowCentre(text);
        QTest::mousePress(statusList()->viewport(), button, {}, at);
        QTest::mouseRelease(statusList()->viewport(), button, {}, at);
    }
    // The window answers a double-click by opening the colour chooser from that row's colour.
    void doubleClick(const QString& text) { QTest::mouseDClick(statusList()->viewport(), Qt::LeftButton, {}, rowCentre(text)); }
    // The second column of the named row, "EVET" or "HAYIR".
    QString reminderShown(const QString& text) { return statusList()->subItem(rowOf<cek_durumlari>(text), 1); }
    // Converts the swatch label's background to the same colour number the table stores, so
    // 0xFFFFFF compares with "16777215".
    quint32 swatch() { return windows_color::fromQColor(control<cek_durumlari, QLabel>("Picture2")->palette().color(QPalette::Window)); }
};

TEST_F(StatusWindowTest, ListsStatusesWithReminderAndNameColour)
{
    // Besides two plain rows, covers a colour that is no number, a flag that is neither 0 nor 1,
    // and a negative colour.
    setStatuses({{"ÖDENDİ", "32768", "0"},
                  {"ACİL", "255", "1"},
                  {"BOZUK RENK", "kırmızı", "1"},
                  {"GARİP BAYRAK", "16711680", "2"},
                  {"SİSTEM RENGİ", "-2147483640", "0"}});
    window();
    EXPECT_EQ(form<cek_durumlari>().windowTitle(), "ÇEK DURUMLARI");
    ASSERT_EQ(statusList()->columnHeaderCount(), 2);
    EXPECT_EQ(statusList()->columnHeader(1), "DURUM TANIMI");
    EXPECT_EQ(statusList()->columnHeader(2), "HATIRLATMA");

    struct Row {
        const char* name;
        const char* reminder;
        quint32 colour;
    };
    // Listed in TURKCE name order, the order the ids are read below; only flag "1" shows EVET, so
    // flag 2 shows HAYIR.
    const Row expected[] = {
        {"ACİL", "EVET", 255},
        {"BOZUK RENK", "EVET", 0},  // no whole number: black, as the main list takes it
        {"GARİP BAYRAK", "HAYIR", 0xFF0000},
        {"ÖDENDİ", "HAYIR", 32768},
        {"SİSTEM RENGİ", "HAYIR", 0x80000008u},
    };
    ASSERT_EQ(statusList()->rowCount(), int(std::size(expected)));
    // Each row's tag must be its durum_id, read in the same collation order as the list.
    const QStringList ids =
        column(readerOf("tanimlar.mdb"), "select * from CEK_DURUM order by (durum_ad) collate TURKCE ASC", "durum_id");
    for (int row = 1; row <= statusList()->rowCount(); ++row) {
        const Row& want = expected[row - 1];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(statusList()->text(row), want.name);
        EXPECT_EQ(statusList()->subItem(row, 1), want.reminder);
        EXPECT_EQ(statusList()->foreColor(row), want.colour);
        // Only the name column takes the status colour; the reminder column keeps the default.
        EXPECT_EQ(statusList()->subItemForeColor(row, 1), ListView::kDefaultForeColor);
        EXPECT_EQ(statusList()->tag(row), ids[row - 1]);
    }
}

TEST_F(StatusWindowTest, RefusesNamesThatWouldStoreNothing)
{
    window();
    const int before = statusList()->rowCount();
    for (const QString typed : {"", "   ", "''", "\n"}) {
        shownBoxes.clear();
        // Focus is moved away first so that focusOnName proves the refusal put it back on the name
        // box.
        statusList()->setFocus();
        nameBox()->setText(typed);
        click<cek_durumlari>("Button2");
        ASSERT_EQ(shownBoxes.size(), 1);
        EXPECT_EQ(shownBoxes[0].text, "GEÇERLİ BİR DURUM TANIMI GİRİN");
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Information);
        EXPECT_TRUE(focusOnName());
    }
    // None of the four attempts added a row.
    EXPECT_EQ(column(readerOf("tanimlar.mdb"), "select * from CEK_DURUM", "durum_id").size(), before);
}

TEST_F(StatusWindowTest, AddsWithTheSwatchColourAndTheFlag)
{
    window();
    // A fresh window starts with a black swatch and the box unticked.
    EXPECT_EQ(swatch(), 0u);
    EXPECT_FALSE(tick()->isChecked());
    EXPECT_EQ(tick()->text(), "Hatırlatmaya Tabii");

    // Untouched swatch and box: black and no reminder.
    nameBox()->setText("  karşılıksız çek ");
    click<cek_durumlari>("Button2");
    ASSERT_TRUE(stored("KARŞILIKSIZ ÇEK ").has_value());
    EXPECT_EQ(stored("KARŞILIKSIZ ÇEK ")->renk, "0");
    EXPECT_EQ(stored("KARŞILIKSIZ ÇEK ")->hatirlatilsin, "0");
    EXPECT_EQ(reminderShown("KARŞILIKSIZ ÇEK "), "HAYIR");
    EXPECT_EQ(statusList()->foreColor(rowOf<cek_durumlari>("KARŞILIKSIZ ÇEK ")), 0u);
    EXPECT_EQ(cachedColour("KARŞILIKSIZ ÇEK "), "0");

    // A chosen colour and a tick.
    chosenColour = 0xFFFFFF;
    // The click opens the chooser from the swatch's current colour, 0, and the swatch takes the
    // chosen one.
    QTest::mouseClick(control<cek_durumlari>("Picture2"), Qt::LeftButton);
    EXPECT_EQ(colourStarts, QList<quint32>{0});
    EXPECT_EQ(swatch(), 0xFFFFFFu);
    tick()->setChecked(true);
    nameBox()->setText("bankada");
    click<cek_durumlari>("Button2");
    ASSERT_TRUE(stored("BANKADA").has_value());
    EXPECT_EQ(stored("BANKADA")->renk, "16777215");
    EXPECT_EQ(stored("BANKADA")->hatirlatilsin, "1");
    EXPECT_EQ(reminderShown("BANKADA"), "EVET");
    EXPECT_EQ(cachedReminder("BANKADA"), "1");

    // The box empties and the tick goes; the swatch keeps its colour.
    EXPECT_TRUE(nameBox()->text().isEmpty());
    EXPECT_FALSE(tick()->isChecked());
    EXPECT_EQ(swatch(), 0xFFFFFFu);
    EXPECT_TRUE(focusOnName());

    // A name listed already is added again.
    nameBox()->setText("bankada");
    click<cek_durumlari>("Button2");
    // Names are not checked for duplicates: a second row appears, with no message and no main-list
    // reload.
    EXPECT_EQ(rows<cek_durumlari>().count("BANKADA"), 2);
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(StatusWindowTest, DeletesOnlyOnYes)
{
    window();
    const int before = statusList()->rowCount();
    // Declined first, so the row stays and only the confirmation was shown.
    answer = message_box::No;
    selectRow<cek_durumlari>("KARŞILIKSIZ");
    click<cek_durumlari>("Button3");
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].text, "KARŞILIKSIZ ÇEK DURUMU SİLİNSİN Mİ?");
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Question);
    EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::YesNo);
    EXPECT_EQ(statusList()->rowCount(), before);

    answer = message_box::Yes;
    // The selection survives the declined prompt, so this click deletes the same row.
    click<cek_durumlari>("Button3");
    EXPECT_FALSE(stored("KARŞILIKSIZ").has_value());
    EXPECT_EQ(rowOf<cek_durumlari>("KARŞILIKSIZ"), 0);
    EXPECT_EQ(statusList()->rowCount(), before - 1);
    // The delete also drops the name from the cache, yet the main list is not reloaded.
    EXPECT_EQ(cachedColour("KARŞILIKSIZ"), "-");
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(StatusWindowTest, ADoubleClickChangesTheColourAndTheMainList)
{
    window();
    chosenColour = 0xFF0000;
    doubleClick("KARŞILIKSIZ");
    EXPECT_EQ(colourStarts, QList<quint32>{255});  // the chooser starts from the row's colour
    EXPECT_EQ(stored("KARŞILIKSIZ")->renk, "16711680");
    EXPECT_EQ(statusList()->foreColor(rowOf<cek_durumlari>("KARŞILIKSIZ")), 0xFF0000u);
    EXPECT_EQ(cachedColour("KARŞILIKSIZ"), "16711680");
    // A colour change is the one action that reloads the main list, once.
    EXPECT_EQ(chequeReloads, 1);

    // Cancelled: nothing changes and nothing reloads.
    chosenColour.reset();
    doubleClick("ÖDENDİ");
    EXPECT_EQ(stored("ÖDENDİ")->renk, "32768");
    EXPECT_EQ(chequeReloads, 1);
    // The swatch, cancelled too, takes what the chooser held: the colour it was last given.
    QTest::mouseClick(control<cek_durumlari>("Picture2"), Qt::LeftButton);
    // The earlier double-click left the chooser at the ÖDENDİ colour, 32768, so the swatch starts
    // from it and keeps it.
    EXPECT_EQ(colourStarts.last(), 32768u);
    EXPECT_EQ(swatch(), 32768u);
}

TEST_F(StatusWindowTest, ARightPressSwitchesTheReminder)
{
    window();
    ASSERT_EQ(reminderShown("KARŞILIKSIZ"), "HAYIR");
    // Each right press flips the stored flag, the shown text and the cache together.
    press("KARŞILIKSIZ", Qt::RightButton);
    EXPECT_EQ(stored("KARŞILIKSIZ")->hatirlatilsin, "1");
    EXPECT_EQ(reminderShown("KARŞILIKSIZ"), "EVET");
    EXPECT_EQ(cachedReminder("KARŞILIKSIZ"), "1");
    press("KARŞILIKSIZ", Qt::RightButton);
    EXPECT_EQ(stored("KARŞILIKSIZ")->hatirlatilsin, "0");
    EXPECT_EQ(reminderShown("KARŞILIKSIZ"), "HAYIR");
    // Left and middle presses change nothing and open no chooser.
    press("KARŞILIKSIZ", Qt::LeftButton);
    press("KARŞILIKSIZ", Qt::MiddleButton);
    EXPECT_EQ(stored("KARŞILIKSIZ")->hatirlatilsin, "0");
    EXPECT_EQ(chequeReloads, 0);
    EXPECT_TRUE(colourStarts.isEmpty());
}

// Another copy deletes a status the window still lists: a new colour or a
// switched reminder says the record is gone, nothing is stored, and the list
// and the status cache are reloaded so the status shows no more. The main
// list, whose colours did not change, is not reloaded.
TEST_F(StatusWindowTest, AStatusDeletedByAnotherCopyIsNotChangedAndGoesFromTheList)
{
    struct Case {
        const char* status;
        bool doubleClicked;  // a new colour; otherwise a right press for the reminder
    };
    // One status per path, so both the colour and the reminder handlers meet a vanished record.
    const Case cases[] = {{"KARŞILIKSIZ", true}, {"ÖDENECEK", false}};
    window();
    chosenColour = 0xFF0000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        shownBoxes.clear();
        const QString status = QString::fromUtf8(c.status);
        rowCentre(status);  // the window on screen
        // The cache and table must agree before the record is deleted behind the window.
        ASSERT_EQ(cachedColour(status), stored(status)->renk);
        sql("tanimlar.mdb", "delete from CEK_DURUM where durum_ad=?", {status});
        if (c.doubleClicked)
            doubleClick(status);
        else
            press(status, Qt::RightButton);
        EXPECT_EQ(messages(), QStringList{kRecordGone});
        EXPECT_FALSE(stored(status));
        EXPECT_EQ(rowOf<cek_durumlari>(status), 0);
        EXPECT_EQ(cachedColour(status), "-");
        // The window stays open after the message.
        EXPECT_TRUE(form<cek_durumlari>().isVisible());
    }
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(StatusWindowTest, RowActionsDoNothingWithoutARow)
{
    window();
    // With rows but no selection, then with no rows at all after the refill, the delete button, a
    // double-click and a mouseDown must all do nothing.
    click<cek_durumlari>("Button3");  // rows, none selected
    emit statusList()->dblClick();
    emit statusList()->mouseDown(2, 0, 0, 0);
    sql("tanimlar.mdb", "delete from CEK_DURUM");
    window();
    click<cek_durumlari>("Button3");
    emit statusList()->dblClick();
    emit statusList()->mouseDown(2, 0, 0, 0);
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_TRUE(colourStarts.isEmpty());
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(StatusWindowTest, ComboLoaderWithAndWithoutShowAll)
{
    setStatuses({{"ÖDENDİ", "0", "0"}, {"CİRO", "0", "0"}});
    QComboBox combo;
    // Without the extra item the combo gets only the statuses, sorted by name, and no current
    // item.
    form<cek_durumlari>().CEK_DURUMLARINI_COMBOYA_YUKLE(&combo, false);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "CİRO");
    EXPECT_EQ(combo.currentIndex(), -1);
    // With it, one more item is added and selected; the loader never shows the window.
    form<cek_durumlari>().CEK_DURUMLARINI_COMBOYA_YUKLE(&combo, true);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), "TÜMÜNÜ GÖSTER");
    EXPECT_FALSE(form<cek_durumlari>().isVisible());
    setStatuses({});
    // An empty table leaves an empty combo, the earlier items cleared.
    form<cek_durumlari>().CEK_DURUMLARINI_COMBOYA_YUKLE(&combo, false);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(StatusWindowTest, ClosingForgetsTheSwatchAndTheTick)
{
    window();
    chosenColour = 255;
    QTest::mouseClick(control<cek_durumlari>("Picture2"), Qt::LeftButton);
    tick()->setChecked(true);
    // Button4 unloads the form, so the next window() builds a fresh one.
    click<cek_durumlari>("Button4");
    EXPECT_FALSE(formLoaded<cek_durumlari>());
    window();
    EXPECT_EQ(swatch(), 0u);
    EXPECT_FALSE(tick()->isChecked());
    // And the chooser starts from black again.
    chosenColour.reset();
    QTest::mouseClick(control<cek_durumlari>("Picture2"), Qt::LeftButton);
    // Not even the chooser's start colour carries over from the closed window.
    EXPECT_EQ(colourStarts.last(), 0u);
}

}  // namespace
