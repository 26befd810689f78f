/*
 * Drives the login window and the password-change window of the cheque register through the
 * fixture, which loads forms on demand, runs SQL on the data files and records each message box
 * raised in shownBoxes. Each test seeds a file with sql or login_data::storePassword and acts on
 * the form widgets or on the static Giris_Kontrol and Sifre_Degis. It then checks the recorded
 * messages, which forms are loaded or visible, and what the files hold. endsAsked counts the
 * requests to end the program.
 */
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "benchmarks/Probe.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/security/ProcessIsle.h"
#include "foundation/ui/Forms.h"
#include "register/Guvenlik_Frm.h"
#include "register/SifreDegis.h"
#include "register/Startup.h"
#include "register/cek_ana.h"
#include "register/core/LoginData.h"
#include "tests/register/RegisterFixture.h"

namespace {

class LoginTest : public RegisterFixture {
protected:
    // Loads the login window if it is not loaded and shows it, so each call reaches the window the
    // fixture currently holds.
    Guvenlik_Frm& login()
    {
        Guvenlik_Frm& window = form<Guvenlik_Frm>();
        window.show();
        return window;
    }

    // Both steps go through login(), so a call made after a successful login closed the window
    // acts on a freshly loaded one.
    void typeAndLogIn(const QString& typed)
    {
        login().Text1->setText(typed);
        login().Button1->click();
    }
};

TEST_F(LoginTest, LoadingWritesTheLastFirmNameIntoTheHiddenMainWindow)
{
    // Loading the login window copies the firm name into its FIRMA and into the main window's
    // Label9.
    sql("parola.mdb", "insert into FIRMA_ADI (firma) values ('SON FİRMA A.Ş.')");
    login();
    EXPECT_EQ(form<Guvenlik_Frm>().FIRMA, "SON FİRMA A.Ş.");
    EXPECT_EQ(form<cek_ana>().Label9->text(), "SON FİRMA A.Ş.");
    // The main window is already loaded at this point but stays hidden until a login succeeds.
    EXPECT_FALSE(form<cek_ana>().isVisible());
}

TEST_F(LoginTest, NoFirmRowLeavesTheFirmLabelEmpty)
{
    sql("parola.mdb", "delete from FIRMA_ADI");
    login();
    EXPECT_EQ(form<cek_ana>().Label9->text(), "");
}

TEST_F(LoginTest, OnlyTheExactPasswordLogsIn)
{
    login_data::storePassword("abc");
    struct Case {
        QString typed;
        bool loggedIn;
        QStringList messages;
    };
    // Empty or all-blank input is refused silently, with no message. Any other mismatch, including
    // a trailing space or a change of case, shows the failure box.
    const Case cases[] = {
        {"", false, {}},
        {"   ", false, {}},
        {"abc ", false, {"BAŞARISIZ GİRİŞ"}},
        {"ABC", false, {"BAŞARISIZ GİRİŞ"}},
        {"947", false, {"BAŞARISIZ GİRİŞ"}},
        {"abc", true, {}},
    };
    for (const Case& c : cases) {
        // Clearing per case makes messages() hold only the boxes this typed value raised.
        shownBoxes.clear();
        typeAndLogIn(c.typed);
        EXPECT_EQ(messages(), c.messages) << c.typed.toStdString();
        EXPECT_EQ(form<cek_ana>().isVisible(), c.loggedIn) << c.typed.toStdString();
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(shownBoxes.back().icon, message_box::Icon::Critical);
            EXPECT_EQ(shownBoxes.back().title, "DORAVIST");
            // A failed attempt empties the password box for the next try.
            EXPECT_EQ(form<Guvenlik_Frm>().Text1->text(), "");
        }
    }
    // The successful login closed the login window.
    EXPECT_FALSE(formLoaded<Guvenlik_Frm>());
}

TEST_F(LoginTest, TheDeliveredPasswordLogsInAfterManyFailures)
{
    // Ten failures lock nothing out; each raises its own box.
    for (int attempt = 0; attempt < 10; ++attempt)
        typeAndLogIn("yanlış");
    EXPECT_EQ(shownBoxes.size(), 10);
    typeAndLogIn("947");
    EXPECT_TRUE(form<cek_ana>().isVisible());
}

TEST_F(LoginTest, TheLastLoginRowWinsAndAChangeRewritesEveryRow)
{
    // The second ADMIN row holds the password in the encoded form SIFREYI_KODLA produces.
    sql("user.mdb", "insert into ADMIN (admin_kod, admin_pass) values ('999', ?)",
        {ProcessIsle::SIFREYI_KODLA("ikinci", "KOVANLI", 1)});
    // With two rows only the last one is checked, so 947 from the first row is refused and the
    // second row's password is accepted.
    EXPECT_EQ(Guvenlik_Frm::Giris_Kontrol("947"), 0);
    EXPECT_EQ(Guvenlik_Frm::Giris_Kontrol("ikinci"), 1);
    EXPECT_EQ(Guvenlik_Frm::Sifre_Degis("yeni", "yeni"), 1);
    EXPECT_EQ(Guvenlik_Frm::Giris_Kontrol("yeni"), 1);
    // After the last row is deleted, "yeni" still logs in, so the change rewrote the first row as
    // well.
    sql("user.mdb", "delete from ADMIN where rowid = (select max(rowid) from ADMIN)");
    EXPECT_EQ(Guvenlik_Frm::Giris_Kontrol("yeni"), 1);
}

TEST_F(LoginTest, ThePasswordIsStoredAsAHash)
{
    // The quote and the Turkish letters must survive both the SQL statement and the encoding.
    EXPECT_EQ(Guvenlik_Frm::Sifre_Degis("gizli'şifre", "gizli'şifre"), 1);
    Connection connection;
    connection.Open("DBQ=" + file("user.mdb"));
    Recordset row;
    row.Open("select admin_pass from ADMIN", connection);
    EXPECT_FALSE(row.Text("admin_pass").contains("gizli"));
    EXPECT_EQ(Guvenlik_Frm::Giris_Kontrol("gizli'şifre"), 1);
}

TEST_F(LoginTest, SifreDegisRefusesBlankAndDifferentPasswords)
{
    struct Case {
        QString first;
        QString second;
        int result;
        QStringList messages;
    };
    // Blank checks come before the comparison: "abc" against "  " reports a missing password
    // rather than a mismatch.
    const Case cases[] = {
        {"", "", 0, {"ŞİFREYİ GİRİNİZ"}},
        {"abc", "  ", 0, {"ŞİFREYİ GİRİNİZ"}},
        {"abc", "abc ", 0, {"ŞİFRELER UYUŞMUYOR "}},
        {"abc", "abc", 1, {}},
    };
    for (const Case& c : cases) {
        shownBoxes.clear();
        EXPECT_EQ(Guvenlik_Frm::Sifre_Degis(c.first, c.second), c.result);
        EXPECT_EQ(messages(), c.messages);
    }
    // Only the last case was accepted, so "abc" is now the password.
    EXPECT_EQ(Guvenlik_Frm::Giris_Kontrol("abc"), 1);
}

TEST_F(LoginTest, PasswordChangeChecksInOrder)
{
    struct Case {
        QString current;
        QString fresh;
        QString repeated;
        QString message;
        QString loginAfter;
    };
    // The old password is checked first, even when every field is empty. Then a blank new or
    // repeated one is caught, and only then a case-sensitive mismatch.
    const Case cases[] = {
        {"yanlış", "yeni", "yeni", "ESKİ ŞİFRENİZİ HATALI GİRDİNİZ!", "947"},
        {"", "", "", "ESKİ ŞİFRENİZİ HATALI GİRDİNİZ!", "947"},
        {"947", "", "yeni", "YENİ ŞİFRE GİRİNİZ", "947"},
        {"947", "yeni", "   ", "YENİ ŞİFRE GİRİNİZ", "947"},
        {"947", "yeni", "Yeni", "YENİ ŞİFRELER UYUŞMUYOR!", "947"},
        {"947", "947", "947", "ŞİRENİZ DEĞİŞTİRİLDİ!", "947"},
        {"947", "o'nun şifresi", "o'nun şifresi", "ŞİRENİZ DEĞİŞTİRİLDİ!", "o'nun şifresi"},
    };
    for (const Case& c : cases) {
        // Reset each round because an accepted case changes the stored password.
        login_data::storePassword("947");
        shownBoxes.clear();
        SifreDegis& window = form<SifreDegis>();
        window.Text1->setText(c.current);
        window.Text2->setText(c.fresh);
        window.Text3->setText(c.repeated);
        window.Button1->click();
        ASSERT_EQ(messages(), QStringList{c.message}) << c.fresh.toStdString();
        EXPECT_EQ(shownBoxes.back().icon, message_box::Icon::Information);
        const bool changed = c.message == "ŞİRENİZ DEĞİŞTİRİLDİ!";
        // A refused change keeps the window and its texts; a change closes it.
        EXPECT_EQ(formLoaded<SifreDegis>(), !changed);
        if (!changed) {
            EXPECT_EQ(window.Text2->text(), c.fresh);
            // A refused window stays loaded; unloading it gives the next case empty fields.
            unloadForm<SifreDegis>();
        }
        EXPECT_EQ(Guvenlik_Frm::Giris_Kontrol(c.loginAfter), 1) << c.loginAfter.toStdString();
    }
}

TEST_F(LoginTest, PasswordChangeTakesNoDoubleQuoteAndStartsEmpty)
{
    SifreDegis& window = form<SifreDegis>();
    window.show();
    for (QLineEdit* box : {window.Text1, window.Text2, window.Text3}) {
        for (const QString& key : {QString("a"), QString("\""), QString("b")}) {
            // The double quote is dropped by every box, so only "ab" remains.
            QKeyEvent press(QEvent::KeyPress, key == "\"" ? Qt::Key_QuoteDbl : Qt::Key_A, Qt::NoModifier, key);
            QCoreApplication::sendEvent(box, &press);
        }
        EXPECT_EQ(box->text(), "ab");
    }
    window.Button5->click();
    EXPECT_FALSE(formLoaded<SifreDegis>());
    // A window loaded again after Button5 unloaded it starts with empty fields.
    EXPECT_EQ(form<SifreDegis>().Text1->text(), "");
}

TEST_F(LoginTest, ClosingTheLoginWindowEndsTheProgram)
{
    // Closing the login window asks to end the program, as its Button2 does on a freshly loaded
    // window.
    login().close();
    EXPECT_EQ(endsAsked, 1);
    unloadAll();
    login().Button2->click();
    EXPECT_EQ(endsAsked, 2);
}

// Doravist started as a person starts it, with a reminded cheque due tomorrow:
// the question about it and the due-cheque window, which show amounts, holders
// and account numbers, come only after the right password, before the register.
TEST_F(LoginTest, TheDueChequesShowOnlyAfterTheRightPasswordAndBeforeTheRegister)
{
    addCheque({.due = dayText(1), .amount = "4.250,75"});
    // The probe runs the program with 946 typed first, then 947, and answers yes to the due-cheque
    // question.
    const probe::Run run = probe::run(folder(), "resident",
                                      {{"DORAVIST_PROBE_PASSWORDS", "946,947"}, {"DORAVIST_PROBE_ANSWER", "yes"}});
    ASSERT_TRUE(run.ok) << run.output.toStdString();
    // What the probe saw up to the painted register, each line with the windows on screen then.
    QStringList seen = QString::fromUtf8(run.output).split(u'\n');
    // Lines after the last "resident " line come after the register was painted and are dropped;
    // that line itself goes next.
    while (!seen.isEmpty() && !seen.back().startsWith("resident "))
        seen.removeLast();
    ASSERT_FALSE(seen.isEmpty()) << run.output.toStdString();
    seen.removeLast();
    // The part after "| shown" names the windows on screen. The question comes with none shown, so
    // the login window is gone before it.
    EXPECT_EQ(seen, (QStringList{
                        "login",
                        "password 946",
                        "message BAŞARISIZ GİRİŞ | shown Guvenlik_Frm",
                        "password 947",
                        "message ÖNÜMÜZDEKİ 3 GÜN İÇİN BEKLEYEN ÇEKLER VAR.BU ÇEKLER ŞİMDİ GÖSTERİLSİN Mİ?"
                        "\\rKESTİĞİMİZ ÇEKLER: 0\\rALDIĞIMIZ ÇEKLER :1 | shown ",
                        "due 1 | shown bugunku_cekler",
                    }))
        << run.output.toStdString();
}

TEST_F(LoginTest, AMissingOrDamagedLoginFileStopsTheStartBeforeAnyRestore)
{
    struct Case {
        QString file;
        bool damaged;
    };
    const Case cases[] = {{"parola.mdb", false}, {"user.mdb", false}, {"user.mdb", true}, {"parola.mdb", true}};
    for (const Case& c : cases) {
        shownBoxes.clear();
        // CEKLER.mdb is removed so the test can tell whether the start restored it.
        ASSERT_TRUE(QFile::remove(file("CEKLER.mdb")));
        QFile::remove(file(c.file));
        if (c.damaged) {
            QFile damaged(file(c.file));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write("this is no database file at all, just some text of the wrong kind");
        }
        // A start that cannot open the login files returns false after one critical box, with
        // neither form loaded.
        EXPECT_FALSE(startup::start());
        ASSERT_EQ(shownBoxes.size(), 1);
        EXPECT_TRUE(shownBoxes.front().text.startsWith("DORAVIST BAŞLATILAMADI."))
            << shownBoxes.front().text.toStdString();
        EXPECT_EQ(shownBoxes.front().icon, message_box::Icon::Critical);
        EXPECT_FALSE(QFile::exists(file("CEKLER.mdb"))) << "restored although the start stopped";
        EXPECT_FALSE(formLoaded<Guvenlik_Frm>());
        EXPECT_FALSE(formLoaded<cek_ana>());
        // Put the folder back for the next case.
        QFile::remove(file(c.file));
        // Copies from DELIVERED_DIR bring the folder back to its delivered state.
        QFile::copy(QString(DELIVERED_DIR) + "/" + c.file, file(c.file));
        QFile::copy(QString(DELIVERED_DIR) + "/CEKLER.mdb", file("CEKLER.mdb"));
        unloadAll();
    }
}

}  // namespace
