#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "definitions/bankalar.h"
#include "definitions/core/Banks.h"
#include "definitions/tanimsecfrm.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/listview/ListView.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/BankLogo.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/ImageButton.h"
#include "foundation/ui/MessageBox.h"
#include "tests/common/MessageBoxFixture.h"
#include "tests/common/WindowDriving.h"

// Readable failures for Qt texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

struct StoredBank {
    QString ad;
    QString durum;
    QString stamp;
    qsizetype logoBytes;
};

class BankWindowTest : public MessageBoxFixture {
protected:
    void TearDown() override
    {
        unloadForm<bankalar>();
        unloadForm<tanimsecfrm>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MessageBoxFixture::TearDown();
    }

    // The bank window as the chooser leaves it: loaded, its list filled.
    bankalar& window()
    {
        form<bankalar>().BANKALARI_YUKLE(false);
        return form<bankalar>();
    }
    template <class Control>
    Control* control(const char* name)
    {
        return child<Control>(form<bankalar>(), name);
    }
    ListView* list() { return control<ListView>("ListView1"); }

    void type(const QString& text) { control<Text>("Text1")->setText(text); }
    void click(const char* button) { control<QPushButton>(button)->click(); }
    // Where the window's focus is (or goes when the window is activated).
    bool focusOnText1() { return form<bankalar>().focusWidget() == control<Text>("Text1")->activeBox(); }
    int rowOf(const QString& text)
    {
        for (int row = 1; row <= list()->rowCount(); ++row) {
            if (list()->text(row) == text)
                return row;
        }
        return 0;
    }
    void select(int row)
    {
        list()->setSelected(row, true);
        emit list()->itemClick(row);
    }
    // The cell of the bank's row, once the (refilled) list has laid its rows out.
    QRect cellOf(const QString& bank)
    {
        QCoreApplication::processEvents();
        const int row = rowOf(bank);
        EXPECT_GT(row, 0) << bank.toStdString();
        return list()->visualRect(list()->model()->index(row - 1, 0));
    }
    void clickRow(const QString& bank)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cellOf(bank).center());
    }
    QStringList listed()
    {
        QStringList texts;
        for (int row = 1; row <= list()->rowCount(); ++row)
            texts << list()->text(row);
        return texts;
    }

    QList<StoredBank> stored(const QString& name)
    {
        Connection connection;
        connection.Open(connection_strings::reader("\\tanimlar.mdb"));
        Recordset rows;
        rows.Open("select * from BANKALAR where banka_ad=?", connection, {name});
        QList<StoredBank> result;
        for (; !rows.Eof(); rows.MoveNext())
            result.append({rows.Text("banka_ad"), rows.Text("banka_durum"), rows.Text("tarih_saat"),
                           rows.Bytes("banka_logo").size()});
        return result;
    }
};

TEST_F(BankWindowTest, ListsEveryBankInNameOrderWithItsTag)
{
    window();
    ASSERT_EQ(list()->columnHeaderCount(), 1);
    EXPECT_EQ(list()->columnHeader(1), "BANKA ADI");

    const QList<banks::Bank> all = banks::load();
    ASSERT_EQ(list()->rowCount(), all.size());
    ASSERT_GT(all.size(), 2);
    for (int row = 1; row <= list()->rowCount(); ++row) {
        const banks::Bank& bank = all[row - 1];
        EXPECT_EQ(list()->text(row), bank.ad);
        EXPECT_EQ(list()->tag(row), bank.id + "/##/" + bank.durum + "/##/");
    }
    // Turkish name order: Ş after S, Z last.
    EXPECT_LT(rowOf("QNB"), rowOf("ŞEKERBANK"));
    EXPECT_LT(rowOf("ŞEKERBANK"), rowOf("TEB"));
    EXPECT_EQ(list()->text(list()->rowCount()), "ZİRAAT KATILIM");
    EXPECT_EQ(control<QLabel>("Label3")->text(), "Banka Seçilmedi");
    EXPECT_EQ(form<bankalar>().windowTitle(), "TANIMLI BANKALAR");
}

TEST_F(BankWindowTest, RefusesNamesThatWouldStoreNothing)
{
    window();
    const int before = list()->rowCount();
    for (const QString typed : {"", "    ", "' '", "\n"}) {
        shownBoxes.clear();
        list()->setFocus();
        type(typed);
        click("Button2");
        EXPECT_TRUE(focusOnText1());
        ASSERT_EQ(shownBoxes.size(), 1) << typed.toStdString();
        EXPECT_EQ(shownBoxes[0].text, "GEÇERLİ BİR BANKA ADI GİRİN");
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Information);
        EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::Ok);
        EXPECT_EQ(shownBoxes[0].title, "DORAVIST");
    }
    EXPECT_EQ(banks::load().size(), before);
}

TEST_F(BankWindowTest, AddsTheTypedNameUpperCasedWithTheFixedLogo)
{
    window();
    list()->setFocus();
    type("  vakıf  ");
    click("Button2");
    EXPECT_TRUE(shownBoxes.isEmpty());

    const QList<StoredBank> rows = stored("VAKIF  ");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].durum, "0");
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");
    EXPECT_TRUE(rows[0].stamp.startsWith(today + " ")) << rows[0].stamp.toStdString();
    EXPECT_GT(rows[0].logoBytes, 0);

    const int row = rowOf("VAKIF  ");
    ASSERT_GT(row, 0);
    EXPECT_EQ(list()->text(row + 1), "VAKIF KATILIM");  // at its place in name order
    EXPECT_TRUE(list()->tag(row).endsWith("/##/0/##/"));
    EXPECT_TRUE(control<Text>("Text1")->text().isEmpty());
    EXPECT_TRUE(focusOnText1());

    // The logo comes back as the fixed picture when the row is clicked.
    select(row);
    EXPECT_EQ(control<QLabel>("Label3")->text(), "VAKIF  ");
    const QImage shown = control<ImageButton>("aicAlphaImage1")->picture().toImage();
    const QImage fixed = bank_logo::userDefined().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fixed.size());
    qint64 difference = 0;
    const QImage decoded = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < fixed.height(); ++y)
        for (int x = 0; x < fixed.width(); ++x)
            difference += qAbs(qGray(decoded.pixel(x, y)) - qGray(fixed.pixel(x, y)));
    EXPECT_LT(difference / (fixed.width() * fixed.height()), 6);  // JPEG at quality 80, nothing more
}

TEST_F(BankWindowTest, AddsANameThatIsListedAlready)
{
    window();
    type("akbank");
    click("Button2");
    EXPECT_EQ(stored("AKBANK").size(), 2);
    EXPECT_EQ(listed().count("AKBANK"), 2);
}

TEST_F(BankWindowTest, DeletesOnlyUserBanksAndOnlyOnYes)
{
    sql("tanimlar.mdb", "insert into BANKALAR (banka_ad, banka_durum) values ('KUZEY', '0')");
    window();
    const int before = list()->rowCount();

    // A delivered bank is refused without a question.
    select(rowOf("AKBANK"));
    click("Button3");
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].text, "SİSTEM TARAFINDAN YÜKLÜ BANKAYI SİLEMEZSİNİZ");
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Information);
    EXPECT_EQ(stored("AKBANK").size(), 1);

    // A user bank is asked about by name; No keeps it.
    shownBoxes.clear();
    answer = message_box::No;
    select(rowOf("KUZEY"));
    click("Button3");
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].text, "KUZEY BANKASI SİLİNSİN Mİ?");
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Question);
    EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::YesNo);
    EXPECT_EQ(list()->rowCount(), before);

    answer = message_box::Yes;
    click("Button3");
    EXPECT_TRUE(stored("KUZEY").isEmpty());
    EXPECT_EQ(list()->rowCount(), before - 1);
    EXPECT_EQ(rowOf("KUZEY"), 0);
}

// The panel below shows the last bank clicked until that bank is deleted: then
// it reads as before any choice. Deleting another bank, or answering No, leaves it.
TEST_F(BankWindowTest, DeletingTheBankOnShowEmptiesThePanel)
{
    for (const char* bank : {"KUZEY", "GÜNEY", "BATI"})
        banks::add(QString::fromUtf8(bank), bank_logo::userDefined());
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form<bankalar>()));
    QLabel* name = control<QLabel>("Label3");
    ImageButton* logo = control<ImageButton>("aicAlphaImage1");
    const auto deleteShown = [&](int answerGiven) {
        answer = answerGiven;
        QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
    };

    clickRow("KUZEY");
    ASSERT_EQ(name->text(), "KUZEY");
    ASSERT_FALSE(logo->picture().isNull());
    deleteShown(message_box::No);
    EXPECT_EQ(name->text(), "KUZEY");
    EXPECT_FALSE(logo->picture().isNull());
    deleteShown(message_box::Yes);
    EXPECT_EQ(rowOf("KUZEY"), 0);
    EXPECT_EQ(name->text(), "Banka Seçilmedi");
    EXPECT_TRUE(logo->picture().isNull());

    // GÜNEY on show; a press on BATI let go above the rows selects BATI without
    // a click on it, so BATI is the bank that goes.
    window();
    clickRow("GÜNEY");
    ASSERT_EQ(name->text(), "GÜNEY");
    const QRect bati = cellOf("BATI");
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, bati.center());
    QTest::mouseMove(list()->viewport(), QPoint(bati.center().x(), -4));
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, QPoint(bati.center().x(), -4));
    ASSERT_EQ(list()->text(list()->selectedRow()), "BATI");
    ASSERT_EQ(name->text(), "GÜNEY");
    deleteShown(message_box::Yes);
    EXPECT_EQ(rowOf("BATI"), 0);
    EXPECT_EQ(name->text(), "GÜNEY");
    EXPECT_FALSE(logo->picture().isNull());
}

// A logo whose header claims a picture far beyond any logo (65500 × 65500
// pixels in a few hundred bytes, as a file received from elsewhere may hold)
// shows as no logo when its bank is clicked: no crash, no gigabytes taken, and
// the window, the list and the other banks' logos go on as before.
TEST_F(BankWindowTest, ALogoClaimingAHugePictureShowsAsNoLogo)
{
    for (const char* bank : {"KUZEY", "DEV"})
        banks::add(QString::fromUtf8(bank), bank_logo::userDefined());
    QFile huge(QStringLiteral(SOURCE_DIR "/tests/fixtures/pictures/huge-header.jpg"));
    ASSERT_TRUE(huge.open(QIODevice::ReadOnly));
    sql("tanimlar.mdb", "update BANKALAR set banka_logo=? where banka_ad='DEV'", {huge.readAll()});
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form<bankalar>()));
    QLabel* name = control<QLabel>("Label3");
    ImageButton* logo = control<ImageButton>("aicAlphaImage1");

    clickRow("KUZEY");
    ASSERT_FALSE(logo->picture().isNull());
    clickRow("DEV");
    EXPECT_EQ(name->text(), "DEV");
    EXPECT_TRUE(logo->picture().isNull());
    EXPECT_TRUE(shownBoxes.isEmpty());
    clickRow("KUZEY");
    EXPECT_EQ(name->text(), "KUZEY");
    EXPECT_FALSE(logo->picture().isNull());
    EXPECT_TRUE(listed().contains("DEV"));
}

TEST_F(BankWindowTest, DeleteDoesNothingWithoutARowToActOn)
{
    window();
    click("Button3");  // rows, none selected
    sql("tanimlar.mdb", "delete from BANKALAR");
    window();
    click("Button3");  // no rows
    EXPECT_TRUE(shownBoxes.isEmpty());
}

TEST_F(BankWindowTest, ComboLoadersWithAndWithoutShowAll)
{
    sql("tanimlar.mdb", "delete from SUBELER");
    sql("tanimlar.mdb", "insert into SUBELER (sube_ad) values ('MERKEZ'), ('KADIKÖY'), ('ÇANKAYA')");
    QComboBox combo;
    QSignalSpy chosen(&combo, &QComboBox::activated);

    form<bankalar>().SUBELERI_COMBOYA_YUKLE(&combo, true);
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    EXPECT_EQ(entries, (QStringList{"TÜMÜNÜ GÖSTER", "ÇANKAYA", "KADIKÖY", "MERKEZ"}));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(chosen.size(), 1);

    // A second load replaces the entries; without "TÜMÜNÜ GÖSTER" nothing is chosen.
    form<bankalar>().SUBELERI_COMBOYA_YUKLE(&combo, false);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(chosen.size(), 1);

    form<bankalar>().BANKAYI_COMBOYA_YUKLE(&combo, false);
    EXPECT_EQ(combo.count(), banks::load().size());
    EXPECT_EQ(combo.itemText(0), "AKBANK");
    EXPECT_EQ(combo.currentIndex(), -1);
    form<bankalar>().BANKAYI_COMBOYA_YUKLE(&combo, true);
    EXPECT_EQ(combo.count(), banks::load().size() + 1);
    EXPECT_EQ(combo.currentText(), "TÜMÜNÜ GÖSTER");

    // Loading a combo leaves the bank window unseen.
    EXPECT_FALSE(form<bankalar>().isVisible());

    sql("tanimlar.mdb", "delete from BANKALAR");
    form<bankalar>().BANKAYI_COMBOYA_YUKLE(&combo, true);
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentText(), "TÜMÜNÜ GÖSTER");
    form<bankalar>().BANKAYI_COMBOYA_YUKLE(&combo, false);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(BankWindowTest, ChooserOpensTheBankListModallyAndCloses)
{
    tanimsecfrm& chooser = form<tanimsecfrm>();
    EXPECT_EQ(chooser.windowTitle(), "TANIMLAMALAR");
    const QStringList captions{"BANKALAR", "ÇEK DURUMLARI", "YETKİLİLER", "KAPAT"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = chooser.findChild<QPushButton*>(QString("Button%1").arg(i + 1));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), captions[i]);
    }

    int rowsWhileShown = -1;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        rowsWhileShown = list()->rowCount();
        modal = form<bankalar>().isModal() && form<bankalar>().isVisible();
        control<QPushButton>("Button4")->click();
    });
    chooser.findChild<QPushButton*>("Button1")->click();
    EXPECT_TRUE(modal);
    EXPECT_EQ(rowsWhileShown, banks::load().size());
    // KAPAT unloads the bank window.
    EXPECT_FALSE(formLoaded<bankalar>());

    chooser.findChild<QPushButton*>("Button4")->click();
    EXPECT_FALSE(formLoaded<tanimsecfrm>());
}

}  // namespace
