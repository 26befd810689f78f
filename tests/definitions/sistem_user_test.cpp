#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/common/RecordGone.h"
#include "tests/common/Waiting.h"
#include "tests/definitions/UserWindowsFixture.h"

namespace {

class UserWindowsTest : public UserWindowsFixture {
protected:
    sistem_user& userList()
    {
        form<sistem_user>().YETKILILERI_YUKLE(false);
        return form<sistem_user>();
    }
    // The password stored for a user name, checked against `typed`.
    bool passwordOf(const QString& name, const QString& typed)
    {
        const QString hash = value("tanimlar.mdb", "select user_pass from USERS where user_ad=?", "user_pass", {name});
        return ProcessIsle::SIFRE_DOGRULA(typed, hash);
    }
    QStringList storedNames()
    {
        return column(readerOf("tanimlar.mdb"), "select user_ad from USERS order by user_ad", "user_ad");
    }
    QStringList chequeUsers()
    {
        return column(readerOf("CEKLER.mdb"), "select cek_user_ad from CEKLERIM order by cek_id", "cek_user_ad");
    }
    // Answers the confirmation with `password` and the editor with `save`.
    void answerGateThenEditor(const QString& password, std::function<void(QDialog&)> editor)
    {
        onWindow = [password, editor](QDialog& window) {
            if (window.objectName() == "guvenlikgecidi")
                confirmWith(window, password);
            else if (editor)
                editor(window);
        };
    }
};

TEST_F(UserWindowsTest, ListsUsersInNameOrderWithTheirIds)
{
    const QString zeki = addUser("ZEKİ", "1234");
    const QString ali = addUser("ALİ", "1234");
    const QString cem = addUser("ÇELİK", "1234");
    userList();
    EXPECT_EQ(form<sistem_user>().windowTitle(), "PROGRAM YETKİLİLERİ");
    ASSERT_EQ(list<sistem_user>()->columnHeaderCount(), 1);
    EXPECT_EQ(list<sistem_user>()->columnHeader(1), "YETKİLİ ADI");
    EXPECT_EQ(rows<sistem_user>(), (QStringList{"ALİ", "ÇELİK", "ZEKİ"}));
    EXPECT_EQ(list<sistem_user>()->tag(1), ali);
    EXPECT_EQ(list<sistem_user>()->tag(2), cem);
    EXPECT_EQ(list<sistem_user>()->tag(3), zeki);
    const QStringList captions{"BİLGİ DEĞİŞTİR", "YENİ YETKİLİ EKLE", "YETKİLİYİ SİL", "KAPAT"};
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(child<QPushButton>(form<sistem_user>(), qPrintable(QString("Button%1").arg(i + 1)))->text(),
                  captions[i]);
}

TEST_F(UserWindowsTest, EditAndDeleteDoNothingWithoutARow)
{
    userList();  // no users at all
    click<sistem_user>("Button1");
    click<sistem_user>("Button3");
    addUser("ALİ", "1234");
    userList();  // a row, none selected
    click<sistem_user>("Button1");
    click<sistem_user>("Button3");
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(storedNames(), QStringList{"ALİ"});
}

TEST_F(UserWindowsTest, EditorRefusesInputOneMistakeAtATime)
{
    struct Case {
        const char* name;
        const char* password;
        const char* repeat;
        const char* message;  // nullptr: stored
    };
    const Case cases[] = {
        {"", "abcd", "abcd", "GEÇERLİ BİR YETKİLİ ADI GİRİN"},
        {"   ", "ab", "cd", "GEÇERLİ BİR YETKİLİ ADI GİRİN"},
        {"''", "abcd", "abcd", "GEÇERLİ BİR YETKİLİ ADI GİRİN"},  // nothing left once quotes are dropped
        {"ali", "abc", "abc", "ŞİFRENİZ EN AZ 4 KARAKTER OLABİLİR."},
        {"ali", " abc ", " abc ", "ŞİFRENİZ EN AZ 4 KARAKTER OLABİLİR."},
        {"ali", "abcd", "abc", "ŞİFRENİZ EN AZ 4 KARAKTER OLABİLİR."},
        {"ali", "abcd", "ABCD", "ŞİFRELER UYUŞMUYOR"},
        {"ali", "abcd", "abcd ", "ŞİFRELER UYUŞMUYOR"},
        {"ali", "abcd", "abcd", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password + " / " + c.repeat);
        shownBoxes.clear();
        bool stillOpen = false;
        QWidget* focus = nullptr;
        QWidget* nameBox = nullptr;
        QString passwordLeft, repeatLeft;
        onWindow = [&](QDialog& editor) {
            saveUser(editor, c.name, c.password, c.repeat);
            stillOpen = formLoaded<yeni_user>();
            focus = editor.focusWidget();
            nameBox = child<Text>(editor, "Text3")->activeBox();
            passwordLeft = child<QLineEdit>(editor, "Text1")->text();
            repeatLeft = child<QLineEdit>(editor, "Text2")->text();
            if (stillOpen)
                editor.reject();
        };
        userList();
        click<sistem_user>("Button2");
        if (!c.message) {
            EXPECT_TRUE(shownBoxes.isEmpty());
            EXPECT_FALSE(stillOpen);
            EXPECT_EQ(storedNames(), QStringList{"ALİ"});
            continue;
        }
        ASSERT_EQ(shownBoxes.size(), 1);
        EXPECT_EQ(shownBoxes[0].text, c.message);
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
        EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::Ok);
        EXPECT_TRUE(stillOpen);
        const bool aboutTheName = QString(c.message).contains("ADI");
        EXPECT_EQ(focus == nameBox, aboutTheName);
        EXPECT_EQ(passwordLeft.isEmpty() && repeatLeft.isEmpty(), !aboutTheName);
        EXPECT_TRUE(storedNames().isEmpty());
    }
}

TEST_F(UserWindowsTest, ANewUserIsStoredUpperCasedWithBlanksAndAHash)
{
    onWindow = [](QDialog& editor) {
        EXPECT_EQ(editor.windowTitle(), "YETKİLİ TANIMLAMA/DÜZELTME");
        EXPECT_EQ(child<QLabel>(editor, "Label1")->text(), "YETKİLİ ADI:");
        EXPECT_EQ(child<QLabel>(editor, "Label2")->text(), "ŞİFRE:");
        EXPECT_EQ(child<QLabel>(editor, "Label3")->text(), "ŞİFRE TEKRAR:");
        EXPECT_EQ(child<QLineEdit>(editor, "Text2")->echoMode(), QLineEdit::Password);
        saveUser(editor, "  ayşe ışık ", " gizli ", " gizli ");
    };
    userList();
    click<sistem_user>("Button2");
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_FALSE(formLoaded<yeni_user>());
    EXPECT_EQ(storedNames(), QStringList{"  AYŞE IŞIK "});
    EXPECT_EQ(rows<sistem_user>(), QStringList{"  AYŞE IŞIK "});
    // The password is kept as a hash that takes the blanks as typed.
    EXPECT_NE(value("tanimlar.mdb", "select user_pass from USERS", "user_pass"), " gizli ");
    EXPECT_TRUE(passwordOf("  AYŞE IŞIK ", " gizli "));
    EXPECT_FALSE(passwordOf("  AYŞE IŞIK ", "gizli"));
    // The cache knows the new user at once; the cheque list has nothing to show.
    ASSERT_EQ(module_ana::KULLANICI_SAYISI, 1);
    EXPECT_EQ(module_ana::KULLANICI_ADLARI[0], "  AYŞE IŞIK ");
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(UserWindowsTest, ANameTakenAlreadyIsRefusedSilently)
{
    addUser("İLKER", "1234");
    bool stillOpen = false;
    onWindow = [&](QDialog& editor) {
        saveUser(editor, " ilker  ", "abcd", "abcd");  // dotted i meets the stored İ
        stillOpen = formLoaded<yeni_user>();
    };
    userList();
    click<sistem_user>("Button2");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_EQ(storedNames(), QStringList{"İLKER"});
}

TEST_F(UserWindowsTest, EditingRenamesTheUserAndTheirChequesOnly)
{
    const QString ali = addUser("ALİ", "eski1");
    const QString veli = addUser("VELİ", "1234");
    addCheque(ali, "ALİ");
    addCheque(veli, "VELİ");
    addCheque(ali, "ALİ");
    QString nameShown, passwordShown;
    answerGateThenEditor("eski1", [&](QDialog& editor) {
        nameShown = child<Text>(editor, "Text3")->text();
        passwordShown = child<QLineEdit>(editor, "Text1")->text() + child<QLineEdit>(editor, "Text2")->text();
        saveUser(editor, "ali can", "yeni1", "yeni1");
    });
    userList();
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button1");

    EXPECT_EQ(opened, (QStringList{"guvenlikgecidi", "yeni_user"}));
    EXPECT_EQ(nameShown, "ALİ");
    EXPECT_TRUE(passwordShown.isEmpty());
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_EQ(storedNames(), (QStringList{"ALİ CAN", "VELİ"}));
    EXPECT_EQ(value("tanimlar.mdb", "select user_id from USERS where user_ad=?", "user_id", {"ALİ CAN"}), ali);
    EXPECT_TRUE(passwordOf("ALİ CAN", "yeni1"));
    EXPECT_FALSE(passwordOf("ALİ CAN", "eski1"));
    EXPECT_EQ(chequeUsers(), (QStringList{"ALİ CAN", "VELİ", "ALİ CAN"}));
    EXPECT_EQ(chequeReloads, 1);
    EXPECT_EQ(rows<sistem_user>(), (QStringList{"ALİ CAN", "VELİ"}));
    EXPECT_TRUE(module_ana::KULLANICI_ADLARI.mid(0, module_ana::KULLANICI_SAYISI).contains("ALİ CAN"));
    EXPECT_FALSE(formLoaded<yeni_user>());

    // The new password is the one asked at the very next confirmation.
    onWindow = [](QDialog& gate) { confirmWith(gate, "yeni1"); };
    guvenlikgecidi::GUVENLIK_GECITI(ali);
    EXPECT_EQ(module_ana::GECIT_SONUCU, 1);
}

TEST_F(UserWindowsTest, EditingKeepsTheOwnNameAndSetsTheNewPassword)
{
    const QString ali = addUser("ALİ", "eski1");
    addUser("VELİ", "1234");
    answerGateThenEditor("eski1", [](QDialog& editor) { saveUser(editor, "ALİ", "yeni1", "yeni1"); });
    userList();
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button1");
    EXPECT_TRUE(passwordOf("ALİ", "yeni1"));

    // Another user's name is still refused.
    bool stillOpen = false;
    answerGateThenEditor("yeni1", [&](QDialog& editor) {
        saveUser(editor, "veli", "abcd", "abcd");
        stillOpen = formLoaded<yeni_user>();
    });
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button1");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(storedNames(), (QStringList{"ALİ", "VELİ"}));
    EXPECT_TRUE(passwordOf("ALİ", "yeni1"));
}

TEST_F(UserWindowsTest, AFailedConfirmationOpensNoEditor)
{
    addUser("ALİ", "eski1");
    answerGateThenEditor("ESKİ1", [](QDialog&) { ADD_FAILURE() << "the editor opened"; });
    userList();
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button1");
    EXPECT_EQ(messages(), QStringList{"ŞİFRENİZ ONAYLANMADI"});
    EXPECT_EQ(opened, QStringList{"guvenlikgecidi"});
}

TEST_F(UserWindowsTest, ARenameWhoseChequesCannotFollowLeavesTheUserAsHeWas)
{
    const QString ali = addUser("ALİ", "eski1");
    const QString hashBefore = value("tanimlar.mdb", "select user_pass from USERS", "user_pass");
    sql("CEKLER.mdb", "drop table CEKLERIM");
    answerGateThenEditor("eski1", [](QDialog& editor) { saveUser(editor, "ALİ CAN", "yeni1", "yeni1"); });
    userList();
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button1");
    ASSERT_EQ(shownBoxes.size(), 1);  // the data error, once
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
    EXPECT_EQ(storedNames(), QStringList{"ALİ"});
    EXPECT_EQ(value("tanimlar.mdb", "select user_pass from USERS", "user_pass"), hashBefore);
    EXPECT_EQ(chequeReloads, 0);
}

// Another copy deletes the newest user while the editor has them open, then
// adds a user: the new user gets a number of their own, so KAYDET says the
// record is gone and the new user keeps their name and password.
TEST_F(UserWindowsTest, AUserAddedByAnotherCopyIsNotWrittenOverByAnEditorOpenOnADeletedOne)
{
    addUser("ALİ", "ali1");
    const QString kemal = addUser("KEMAL", "kemal1");
    QString leyla;
    answerGateThenEditor("kemal1", [&](QDialog& editor) {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor, kGenerousWaitMs));
        sql("tanimlar.mdb", "delete from USERS where user_id=?", {kemal});
        leyla = addUser("LEYLA", "leyla1");
        for (const char* box : {"Text1", "Text2"}) {
            clickInto(child<QLineEdit>(editor, box));
            typeInto(child<QLineEdit>(editor, box), "yeni1");
        }
        QTest::mouseClick(child<QPushButton>(editor, "Button2"), Qt::LeftButton);
        if (formLoaded<yeni_user>())
            QTest::mouseClick(child<QPushButton>(editor, "Button4"), Qt::LeftButton);
    });
    userList();
    selectRow<sistem_user>("KEMAL");
    click<sistem_user>("Button1");

    EXPECT_EQ(messages(), QStringList{kRecordGone});
    EXPECT_NE(leyla, kemal);
    EXPECT_EQ(storedNames(), (QStringList{"ALİ", "LEYLA"}));
    EXPECT_TRUE(passwordOf("LEYLA", "leyla1"));
}

// Another copy deletes the user while the editor is open: KAYDET says the
// record is gone, the editor stays open with what was typed, and neither the
// user nor their cheques change.
TEST_F(UserWindowsTest, AUserDeletedByAnotherCopyIsNotSavedAndTheEditorStaysOpen)
{
    const QString ali = addUser("ALİ", "eski1");
    addCheque(ali, "ALİ");
    bool openAfterSave = false;
    QString nameAfterSave;
    answerGateThenEditor("eski1", [&](QDialog& editor) {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor, kGenerousWaitMs));
        sql("tanimlar.mdb", "delete from USERS where user_id=?", {ali});
        QWidget* name = child<Text>(editor, "Text3")->activeBox();
        clickInto(name);
        QTest::keyClick(name, Qt::Key_End);
        typeInto(name, " CAN");
        for (const char* box : {"Text1", "Text2"}) {
            clickInto(child<QLineEdit>(editor, box));
            typeInto(child<QLineEdit>(editor, box), "yeni1");
        }
        QTest::mouseClick(child<QPushButton>(editor, "Button2"), Qt::LeftButton);
        openAfterSave = formLoaded<yeni_user>() && editor.isVisible();
        nameAfterSave = child<Text>(editor, "Text3")->text();
        QTest::mouseClick(child<QPushButton>(editor, "Button4"), Qt::LeftButton);
    });
    userList();
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button1");

    EXPECT_EQ(messages(), QStringList{kRecordGone});
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(nameAfterSave, "ALİ CAN");
    EXPECT_TRUE(storedNames().isEmpty());
    EXPECT_EQ(rows<sistem_user>(), QStringList{}) << "the user list lets the gone user go";
    EXPECT_EQ(chequeUsers(), QStringList{"ALİ"});
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(UserWindowsTest, AUserWithChequesCannotBeDeleted)
{
    const QString ali = addUser("ALİ", "1234");
    const QString veli = addUser("VELİ", "1234");
    addCheque(ali, "ALİ");
    onWindow = [](QDialog&) { ADD_FAILURE() << "a password was asked"; };
    userList();
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button3");
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].text, "BU YETKILIYE AİT ÇEKLERİNİZ MEVCUT.ÖNCELİKLE ONLARI SİLMENİZ GEREKLİ.");
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
    EXPECT_EQ(storedNames(), (QStringList{"ALİ", "VELİ"}));
}

TEST_F(UserWindowsTest, DeletingAsksThePasswordThenTheQuestion)
{
    const QString ali = addUser("ALİ", "1234");
    const QString veli = addUser("VELİ", "5678");
    addCheque(ali, "ALİ");  // someone else's cheque does not hold VELİ back
    userList();

    struct Step {
        const char* password;
        int answer;
        QStringList messages;
        QStringList users;
    };
    const QString question = "VELİ YETKİLİSİ SİLİNSİN Mİ?'";
    const Step steps[] = {
        {"1234", message_box::Yes, {"ŞİFRENİZ ONAYLANMADI"}, {"ALİ", "VELİ"}},
        {"5678", message_box::No, {question}, {"ALİ", "VELİ"}},
        {"5678", message_box::Yes, {question}, {"ALİ"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.answer);
        shownBoxes.clear();
        answer = step.answer;
        onWindow = [&](QDialog& gate) { confirmWith(gate, step.password); };
        selectRow<sistem_user>("VELİ");
        click<sistem_user>("Button3");
        EXPECT_EQ(messages(), step.messages);
        EXPECT_EQ(storedNames(), step.users);
        EXPECT_EQ(rows<sistem_user>(), step.users);
    }
    const message_box::Shown& asked = shownBoxes.last();
    EXPECT_EQ(asked.icon, message_box::Icon::Question);
    EXPECT_EQ(asked.buttons, message_box::Buttons::YesNo);
    EXPECT_EQ(module_ana::KULLANICI_SAYISI, 1);
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(UserWindowsTest, ANewUserAfterAnEditIsANewRow)
{
    const QString ali = addUser("ALİ", "eski1");
    answerGateThenEditor("eski1", [](QDialog& editor) { child<QPushButton>(editor, "Button4")->click(); });
    userList();
    selectRow<sistem_user>("ALİ");
    click<sistem_user>("Button1");
    EXPECT_FALSE(formLoaded<yeni_user>());

    QString nameShown = "?";
    onWindow = [&](QDialog& editor) {
        nameShown = child<Text>(editor, "Text3")->text();
        saveUser(editor, "BERK", "abcd", "abcd");
    };
    click<sistem_user>("Button2");
    EXPECT_TRUE(nameShown.isEmpty());
    EXPECT_EQ(storedNames(), (QStringList{"ALİ", "BERK"}));
    EXPECT_TRUE(passwordOf("ALİ", "eski1"));
    EXPECT_EQ(chequeReloads, 0);
}

TEST_F(UserWindowsTest, TheEditorOpenedElsewhereRefillsTheHiddenList)
{
    onWindow = [](QDialog& editor) { saveUser(editor, "DENİZ", "abcd", "abcd"); };
    modal_show::exec(form<yeni_user>());
    EXPECT_TRUE(formLoaded<sistem_user>());
    EXPECT_FALSE(form<sistem_user>().isVisible());
    EXPECT_EQ(rows<sistem_user>(), QStringList{"DENİZ"});
}

TEST_F(UserWindowsTest, ComboLoaderWithAndWithoutShowAll)
{
    addUser("ZEKİ", "1234");
    addUser("ÇELİK", "1234");
    QComboBox combo;
    QSignalSpy chosen(&combo, &QComboBox::activated);
    form<sistem_user>().YETKILILERI_COMBOYA_YUKLE(&combo, true);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "TÜMÜNÜ GÖSTER");
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(chosen.size(), 1);
    form<sistem_user>().YETKILILERI_COMBOYA_YUKLE(&combo, false);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "ÇELİK");
    EXPECT_EQ(combo.itemText(1), "ZEKİ");
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_FALSE(form<sistem_user>().isVisible());
}

}  // namespace
