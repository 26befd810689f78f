#include <QLabel>
#include <QTimer>

#include "tests/definitions/UserWindowsFixture.h"

namespace {

using module_ana::GECIT_SONUCU;

class GateTest : public UserWindowsFixture {
protected:
    // Runs one confirmation of `id` in which the window, when it opens, is
    // worked by `answerWindow`; returns GECIT_SONUCU.
    int gate(const QString& id, std::function<void(QDialog&)> answerWindow)
    {
        onWindow = std::move(answerWindow);
        guvenlikgecidi::GUVENLIK_GECITI(id);
        return GECIT_SONUCU;
    }
};

TEST_F(GateTest, TheTypedPasswordMustMatchExactly)
{
    struct Case {
        const char* stored;
        const char* typed;
        int result;
    };
    const Case cases[] = {
        {"abcd", "abcd", 1},  {"abcd", "ABCD", 2},   {"abcd", " abcd", 2}, {"abcd", "abcd ", 2},
        {"abcd ", "abcd ", 1}, {"abcd ", "abcd", 2}, {"", "", 1},          {"şifre", "ŞİFRE", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored '") + c.stored + "' typed '" + c.typed + "'");
        const QString id = addUser("ALİ", QString::fromUtf8(c.stored));
        shownBoxes.clear();
        GECIT_SONUCU = 1 + (c.result == 1);  // anything but the expected outcome
        EXPECT_EQ(gate(id, [&](QDialog& window) { confirmWith(window, QString::fromUtf8(c.typed)); }), c.result);
        if (c.result == 1) {
            EXPECT_TRUE(shownBoxes.isEmpty());
        } else {
            ASSERT_EQ(shownBoxes.size(), 1);
            EXPECT_EQ(shownBoxes[0].text, "ŞİFRENİZ ONAYLANMADI");
            EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
            EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::Ok);
            EXPECT_EQ(shownBoxes[0].title, "DORAVIST");
        }
        EXPECT_FALSE(formLoaded<guvenlikgecidi>());
    }
}

TEST_F(GateTest, AWrongPasswordClosesTheWindowBeforeItsMessage)
{
    const QString id = addUser("VELİ", "1234");
    bool windowGoneAtMessage = false;
    message_box::setResponder([&](const message_box::Shown&) {
        windowGoneAtMessage = !formLoaded<guvenlikgecidi>();
        return message_box::Ok;
    });
    EXPECT_EQ(gate(id, [](QDialog& window) { confirmWith(window, "12345"); }), 2);
    EXPECT_TRUE(windowGoneAtMessage);
    // No second try within the call: the window was shown once.
    EXPECT_EQ(opened, QStringList{"guvenlikgecidi"});
}

TEST_F(GateTest, CancelAndOtherClosesGiveThreeWithoutAMessage)
{
    const QString id = addUser("VELİ", "1234");
    GECIT_SONUCU = 1;
    EXPECT_EQ(gate(id, [](QDialog& window) { child<QPushButton>(window, "Button4")->click(); }), 3);
    GECIT_SONUCU = 1;
    EXPECT_EQ(gate(id, [](QDialog& window) { child<QLineEdit>(window, "Text1")->setText("1234"); }), 3);  // not confirmed
    GECIT_SONUCU = 1;
    EXPECT_EQ(gate(id, [](QDialog& window) { window.reject(); }), 3);  // Escape
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(GateTest, AnUnknownUserIsReportedWithoutTheWindow)
{
    const QString id = addUser("VELİ", "1234");
    sql("tanimlar.mdb", "insert into USERS (user_ad, user_pass) values ('SİLİNECEK', '')");
    const QString deleted = value("tanimlar.mdb", "select max(user_id) as id from USERS", "id");
    sql("tanimlar.mdb", "delete from USERS where user_id=?", {deleted});

    for (const QString unknown : {deleted, "0" + id, id + " ", QString()}) {
        SCOPED_TRACE(unknown.toStdString());
        shownBoxes.clear();
        GECIT_SONUCU = 1;
        EXPECT_EQ(gate(unknown, [](QDialog&) { ADD_FAILURE() << "the window opened"; }), 3);
        ASSERT_EQ(shownBoxes.size(), 1);
        EXPECT_EQ(shownBoxes[0].text, "BU YETKİLİ BULUNAMADI.SİLİNMİŞ OLABİLİR");
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
        EXPECT_FALSE(formLoaded<guvenlikgecidi>());
    }
    sql("tanimlar.mdb", "delete from USERS");
    EXPECT_EQ(gate(id, [](QDialog&) { ADD_FAILURE() << "the window opened"; }), 3);
}

TEST_F(GateTest, AStoredFieldThatIsNoPasswordHashConfirmsNothing)
{
    sql("tanimlar.mdb", "insert into USERS (user_ad, user_pass) values ('ESKİ', '')");
    const QString id = value("tanimlar.mdb", "select max(user_id) as id from USERS", "id");
    EXPECT_EQ(gate(id, [](QDialog& window) { confirmWith(window, ""); }), 2);
}

TEST_F(GateTest, EveryCallSeesTheCurrentPassword)
{
    const QString id = addUser("VELİ", "eski1");
    EXPECT_EQ(gate(id, [](QDialog& window) { confirmWith(window, "eski1"); }), 1);
    sql("tanimlar.mdb", "update USERS set user_pass=? where user_id=?",
        {ProcessIsle::SIFREYI_KODLA("yeni1", settings::kPasswordKeyWord, 1), id});
    EXPECT_EQ(gate(id, [](QDialog& window) { confirmWith(window, "eski1"); }), 2);
    EXPECT_EQ(gate(id, [](QDialog& window) { confirmWith(window, "yeni1"); }), 1);
}

TEST_F(GateTest, TheWindowNamesTheUserAndStartsEmpty)
{
    const QString id = addUser("AYŞE", "1234");
    for (int call = 0; call < 2; ++call) {
        gate(id, [](QDialog& window) {
            EXPECT_EQ(window.windowTitle(), "GÜVENLİK GEÇİDİ");
            EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "AYŞE");
            EXPECT_EQ(child<QLabel>(window, "Label3")->text(), "İŞLEMİ YAPABİLMENİZ İÇİN ŞİFREYİ BİLMENİZ GEREKMEKTEDİR.");
            EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "ŞİFRE:");
            auto* box = child<QLineEdit>(window, "Text1");
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_EQ(box->echoMode(), QLineEdit::Password);
            EXPECT_EQ(child<QPushButton>(window, "Button3")->text(), "ONAYLA");
            EXPECT_EQ(child<QPushButton>(window, "Button4")->text(), "KAPAT");
            box->setText("yanlış");  // left behind: the next call must not see it
        });
    }
}

TEST_F(GateTest, ShowsModallyAndWaitsForTheAnswer)
{
    const QString id = addUser("AYŞE", "1234");
    modal_show::setDriver({});
    bool modal = false;
    QTimer::singleShot(0, [&] {
        modal = form<guvenlikgecidi>().isModal() && form<guvenlikgecidi>().isVisible();
        confirmWith(form<guvenlikgecidi>(), "1234");
    });
    guvenlikgecidi::GUVENLIK_GECITI(id);
    EXPECT_TRUE(modal);
    EXPECT_EQ(GECIT_SONUCU, 1);
}

}  // namespace
