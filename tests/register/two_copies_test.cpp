#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

#include "definitions/FIRMA_HESAPLARI.h"
#include "definitions/bankalar.h"
#include "definitions/core/Users.h"
#include "definitions/ui/ColourDialog.h"
#include "definitions/yeni_hesapTanimla.h"
#include "definitions/yenifirma_ekle.h"
#include "register/core/ChequeList.h"
#include "tests/common/ConnectionOpenHook.h"
#include "tests/common/RecordGone.h"
#include "tests/register/ChequeWindowsFixture.h"

namespace {

// Two copies of Doravist on one program folder, as an office meets them: copy
// 2 is this process's windows, worked with the mouse and the keyboard; copy 1
// stores its change through a connection of its own (or is another process)
// while copy 2 has the record open.
class TwoCopiesTest : public ChequeWindowsFixture {
protected:
    void SetUp() override
    {
        ChequeWindowsFixture::SetUp();
        colour_dialog::setResponder([this](quint32) { return chosenColour; });
    }
    void TearDown() override
    {
        unloadForm<yeni_hesapTanimla>();
        unloadForm<FIRMA_HESAPLARI>();
        unloadForm<yenifirma_ekle>();
        colour_dialog::setResponder({});
        ChequeWindowsFixture::TearDown();
    }

    // A window shows the record; the person opens it, copy 1 stores its change
    // (or deletes it), then the person acts on the record.
    using Step = std::function<void(QDialog&)>;
    using InList = std::function<void(ListView&)>;

    // A click on a row of a shown list, as the mouse gives it.
    static void clickRow(ListView& list, const QString& tag)
    {
        QCoreApplication::processEvents();  // a refilled list lays its rows out
        const int row = rowOfTag(&list, tag);
        ASSERT_GT(row, 0) << tag.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, row));
        ASSERT_EQ(list.selectedRow(), row);
    }
    static QPoint rowCentre(ListView& list, int row)
    {
        return list.visualRect(list.model()->index(row - 1, 0)).center();
    }
    // The cells of the record's row, by column number (0 the text); empty when it is not listed.
    static QStringList cellsOf(ListView& list, const QString& tag, std::initializer_list<int> columns)
    {
        QStringList cells;
        const int row = rowOfTag(&list, tag);
        if (row == 0)
            return cells;
        for (const int column : columns)
            cells << (column == 0 ? list.text(row) : list.subItem(row, column));
        return cells;
    }
    // The end of a text box, then the letters typed there, as the keyboard gives them.
    static void typeAtEnd(Text* box, const QString& typed)
    {
        clickInto(box->activeBox());
        QTest::keyClick(box->activeBox(), Qt::Key_End);
        typeInto(box->activeBox(), typed);
    }
    static QString firstValue(const QString& file, const QString& query, const QString& field, const QString& id)
    {
        return column(readerOf(file), query, field, {id}).value(0);
    }

    // Runs `open`, which shows a window the program runs modally itself (not
    // through the windows' modal seam); `step` works it once it is up.
    static void whenUp(const std::function<void()>& open, const Step& step) { whileModalIsUp(open, step); }

    // Runs `action`; a modal window it brings up on its own is noted and closed
    // at once, so that a window that should not have opened cannot hold the test.
    static QStringList windowsOpenedBy(QWidget& current, const std::function<void()>& action)
    {
        QStringList seen;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            auto* up = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (up && up != &current) {
                seen << up->objectName();
                up->reject();
            }
        });
        action();
        return seen;
    }

    // The main window with a cheque of ZEYNEP's: `inList` runs on its list,
    // `whileOpen` in the cheque window ÇEK BİLGİ DÜZENLE opens on it.
    void chequeFromMainWindow(const QString& id, const Step& whileOpen, const InList& inList)
    {
        cek_ana& main = activeMainWindow();
        clickRow(*main.ListView1, id);
        password = "zeynep-2";
        onWindow["cek_aliyorum"] = [&](QDialog& window) {
            activate(window);
            whileOpen(window);
            if (window.isVisible())
                QTest::mouseClick(child<QPushButton>(window, "Button4"), Qt::LeftButton);
        };
        QTest::mouseClick(main.Button5, Qt::LeftButton);
        inList(*main.ListView1);
    }
    QString addCheque()
    {
        sql("CEKLER.mdb",
            "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, cek_banka, cek_sube, "
            "cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) values ('0', ?, '1.250,00', 'B-12', "
            "'TAHSİLE VERİLDİ', 'KUZEY LTD', 'AKBANK', 'MERKEZ', 'TR 9', 'ilk not', 'ZEYNEP', ?)",
            {dayText(-10), zeynep});
        return lastChequeId();
    }

    // The status window, opened as the definitions chooser opens it.
    void statusWindow(const Step& whileOpen, const InList& inList)
    {
        onWindow["cek_durumlari"] = [&](QDialog& window) {
            activate(window);
            whileOpen(window);
            inList(*child<ListView>(window, "ListView1"));
        };
        form<cek_durumlari>().CEK_DURUMLARINI_YUKLE(true);
    }
    QString addStatus()
    {
        sql("tanimlar.mdb", "insert into CEK_DURUM (durum_ad, durum_renk, durum_hatirlatilsin) values ('ERTELENDİ', '255', '0')");
        return column(readerOf("tanimlar.mdb"), "select max(durum_id) as id from CEK_DURUM", "id").value(0);
    }

    // The user list: `inList` runs on it; BİLGİ DEĞİŞTİR on the user, its
    // password confirmed, opens the editor, where `whileOpen` runs.
    void userFromList(const QString& id, const Step& whileOpen, const InList& inList)
    {
        password = "eski-1";
        onWindow["yeni_user"] = [&](QDialog& window) {
            activate(window);
            whileOpen(window);
            if (window.isVisible())
                QTest::mouseClick(child<QPushButton>(window, "Button4"), Qt::LeftButton);
        };
        onWindow["sistem_user"] = [&](QDialog& window) {
            activate(window);
            auto* list = child<ListView>(window, "ListView1");
            clickRow(*list, id);
            QTest::mouseClick(child<QPushButton>(window, "Button1"), Qt::LeftButton);
            inList(*child<ListView>(window, "ListView1"));
        };
        form<sistem_user>().YETKILILERI_YUKLE(true);
    }

    // A list the program runs modally itself (firms, accounts): `inList` runs on
    // it once BİLGİ DEĞİŞTİR on the record's row has opened the editor, where
    // `whileOpen` ran, and the editor has closed.
    static void editorFromList(const std::function<void()>& openList, const QString& id, const Step& whileOpen,
                               const InList& inList)
    {
        whenUp(openList, [&](QDialog& listWindow) {
            auto* list = child<ListView>(listWindow, "ListView1");
            clickRow(*list, id);
            whenUp([&] { QTest::mouseClick(child<QPushButton>(listWindow, "Button1"), Qt::LeftButton); },
                   [&](QDialog& editor) {
                       whileOpen(editor);
                       if (editor.isVisible())
                           QTest::mouseClick(child<QPushButton>(editor, "Button4"), Qt::LeftButton);
                   });
            inList(*list);
        });
    }
    QString addFirm()
    {
        sql("firmalar.mdb", "insert into FIRMALAR (firma_ad, firma_tel, firma_fax, firma_adres) values ('KUZEY', '111', '', '')");
        return column(readerOf("firmalar.mdb"), "select max(firma_id) as id from FIRMALAR", "id").value(0);
    }
    QString addAccount()
    {
        firm = addFirm();
        sql("firmalar.mdb",
            "insert into HESAPLAR (firma_id, hesap_sahibi, hesap_banka, hesap_sube, hesap_no) "
            "values (?, 'ALİ', 'AKBANK', 'MERKEZ', '55')",
            {firm});
        return column(readerOf("firmalar.mdb"), "select max(hesap_id) as id from HESAPLAR", "id").value(0);
    }

    // Copy 1 as a process of its own on the folder: it does one thing with a
    // person (person_copy's arguments after the folder) and ends. Empty when it
    // did it, else why not.
    QString otherProcess(const QStringList& arguments) const
    {
        QProcess copy;
        copy.start(PERSON_COPY, QStringList{folder()} + arguments);
        if (!copy.waitForFinished(kGenerousWaitMs))
            return "the other copy did not end";
        if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
            return QString::fromUtf8(copy.readAllStandardError()).trimmed();
        return {};
    }

    // The password typed into the confirmation window key by key, then ONAYLA
    // clicked; `whileTyping` runs once half of it is typed.
    void confirmByKeys(const QString& typed, const std::function<void()>& whileTyping)
    {
        onWindow["guvenlikgecidi"] = [=](QDialog& gate) {
            activate(gate);
            clickInto(child<QLineEdit>(gate, "Text1"));
            work(typed.left(typed.size() / 2));
            if (whileTyping)
                whileTyping();
            work(typed.mid(typed.size() / 2));
            QTest::mouseClick(child<QPushButton>(gate, "Button3"), Qt::LeftButton);
        };
    }

    // A drop-down list reached with Tab from the amount box, as a person goes
    // down the window, and its entry found by the letters typed on the closed box.
    static void typeEntry(cek_aliyorum& window, QComboBox* box, const QString& letters)
    {
        activate(window);
        clickInto(window.Text1->activeBox());
        for (int presses = 0; presses < 20 && QApplication::focusWidget() != box; ++presses)
            work("{Tab}");
        ASSERT_EQ(QApplication::focusWidget(), box) << "Tab never reached " << box->objectName().toStdString();
        work(letters);
    }
    // A click into a text box of the window, then the keys.
    static void typeText(Text* box, const QString& keys)
    {
        clickInto(box->activeBox());
        work("{Ctrl+A}" + keys);
    }
    static QStringList entries(const QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    static QString chequesNaming(const QString& userId)
    {
        return column(readerOf("CEKLER.mdb"), "select count(*) as n from CEKLERIM where cek_user_id=?", "n", {userId})
            .value(0);
    }
    static QString personsWithId(const QString& userId)
    {
        return column(readerOf("tanimlar.mdb"), "select count(*) as n from USERS where user_id=?", "n", {userId})
            .value(0);
    }

    std::optional<quint32> chosenColour;  // the colour chooser's answer
    QString firm;                         // the firm of the account cases
};


// What a person's save meets when copy 1 stored its change while copy 2's
// window had the record open: KAYDET says another user changed the record,
// writes nothing, keeps the window open with what was typed, and the list the
// window came from shows the record as stored.
TEST_F(TwoCopiesTest, ASaveNeverWritesOverWhatAnotherCopyStoredMeanwhile)
{
    const QString copy1Password = ProcessIsle::SIFREYI_KODLA("copy-1", settings::kPasswordKeyWord, 1);
    struct Case {
        const char* what;
        std::function<QString()> add;  // stores the record; its id
        // Opens the record's window as a person does; `whileOpen` runs in it, `inList` on its list after.
        std::function<void(const QString& id, const Step& whileOpen, const InList& inList)> open;
        const char* file;
        const char* otherCopysChange;  // one "?": the record's id
        QVariantList otherCopysValues;
        std::function<void(QDialog&, const QString& id)> typeAndSave;
        std::function<QString(QDialog&)> typed;  // the box typed in, as the window keeps it; none for the status list
        QString typedKept;
        std::function<QStringList(const QString& id)> stored;  // the fields both changes touch
        QStringList storedByOtherCopy;
        std::function<QStringList(ListView&, const QString& id)> listed;
        QStringList listedByOtherCopy;
    };
    const Case cases[] = {
        {"cheque: another copy marks it collected and adds a note; this one changes its number",
         [&] { return addCheque(); },
         [&](const QString& id, const Step& whileOpen, const InList& inList) {
             chequeFromMainWindow(id, whileOpen, inList);
         },
         "CEKLER.mdb", "update CEKLERIM set cek_durum='TAHSİL EDİLDİ', cek_aciklama='ödendi' where cek_id=?", {},
         [](QDialog& window, const QString&) {
             typeAtEnd(static_cast<cek_aliyorum&>(window).Text2, "-2");
             QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
         },
         [](QDialog& window) { return static_cast<cek_aliyorum&>(window).Text2->text(); }, "B-12-2",
         [](const QString& id) { return storedFields(id).mid(3, 2) << storedFields(id).value(9); },
         {"B-12", "TAHSİL EDİLDİ", "ödendi"},
         [](ListView& list, const QString& id) {
             return cellsOf(list, id, {cheque_list::CekNo, cheque_list::Durum, cheque_list::Aciklama});
         },
         {"B-12", "TAHSİL EDİLDİ", "ödendi"}},
        {"status: another copy gives it a new colour; this one another",
         [&] { return addStatus(); },
         [&](const QString&, const Step& whileOpen, const InList& inList) { statusWindow(whileOpen, inList); },
         "tanimlar.mdb", "update CEK_DURUM set durum_renk='32768' where durum_id=?", {},
         [&](QDialog& window, const QString& id) {
             auto* list = child<ListView>(window, "ListView1");
             QCoreApplication::processEvents();  // the list lays its rows out
             chosenColour = 0xFF0000;
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(*list, rowOfTag(list, id)));
         },
         {}, {},
         [](const QString& id) {
             return QStringList{firstValue("tanimlar.mdb", "select * from CEK_DURUM where durum_id=?", "durum_renk", id)};
         },
         {"32768"},
         [](ListView& list, const QString& id) {
             const int row = rowOfTag(&list, id);
             return QStringList{row ? QString::number(list.foreColor(row)) : QString()};
         },
         {"32768"}},
        {"user: another copy renames the user and sets a password; this one sets another password",
         [&] { return addUser("ALİ", "eski-1"); },
         [&](const QString& id, const Step& whileOpen, const InList& inList) { userFromList(id, whileOpen, inList); },
         "tanimlar.mdb", "update USERS set user_ad='ALİ CAN', user_pass=? where user_id=?", {copy1Password},
         [](QDialog& window, const QString&) {
             for (const char* box : {"Text1", "Text2"}) {
                 clickInto(child<QLineEdit>(window, box));
                 typeInto(child<QLineEdit>(window, box), "yeni-2");
             }
             QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
         },
         [](QDialog& window) { return child<QLineEdit>(window, "Text1")->text(); }, "yeni-2",
         [](const QString& id) {
             const QString hash = firstValue("tanimlar.mdb", "select * from USERS where user_id=?", "user_pass", id);
             return QStringList{firstValue("tanimlar.mdb", "select * from USERS where user_id=?", "user_ad", id),
                                ProcessIsle::SIFRE_DOGRULA("copy-1", hash) ? "copy-1" : "another password"};
         },
         {"ALİ CAN", "copy-1"},
         [](ListView& list, const QString& id) { return cellsOf(list, id, {0}); },
         {"ALİ CAN"}},
        {"firm: another copy changes its telephone; this one its name",
         [&] { return addFirm(); },
         [&](const QString& id, const Step& whileOpen, const InList& inList) {
             editorFromList([] { form<firma_list>().FirmaFormunuAc(); }, id, whileOpen, inList);
         },
         "firmalar.mdb", "update FIRMALAR set firma_tel='222' where firma_id=?", {},
         [](QDialog& window, const QString&) {
             typeAtEnd(child<Text>(window, "Text2"), " A.Ş.");
             QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
         },
         [](QDialog& window) { return child<Text>(window, "Text2")->text(); }, "KUZEY A.Ş.",
         [](const QString& id) {
             return QStringList{firstValue("firmalar.mdb", "select * from FIRMALAR where firma_id=?", "firma_ad", id),
                                firstValue("firmalar.mdb", "select * from FIRMALAR where firma_id=?", "firma_tel", id)};
         },
         {"KUZEY", "222"},
         [](ListView& list, const QString& id) { return cellsOf(list, id, {0, 1}); },
         {"KUZEY", "222"}},
        {"account: another copy changes its number; this one its holder",
         [&] { return addAccount(); },
         [&](const QString& id, const Step& whileOpen, const InList& inList) {
             editorFromList([&] { form<FIRMA_HESAPLARI>().FIRMA_HESAPLARI_FORMU(firm, "KUZEY"); }, id, whileOpen,
                            inList);
         },
         "firmalar.mdb", "update HESAPLAR set hesap_no='66' where hesap_id=?", {},
         [](QDialog& window, const QString&) {
             typeAtEnd(child<Text>(window, "Text3"), " CAN");
             QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
         },
         [](QDialog& window) { return child<Text>(window, "Text3")->text(); }, "ALİ CAN",
         [](const QString& id) {
             return QStringList{
                 firstValue("firmalar.mdb", "select * from HESAPLAR where hesap_id=?", "hesap_sahibi", id),
                 firstValue("firmalar.mdb", "select * from HESAPLAR where hesap_id=?", "hesap_no", id)};
         },
         {"ALİ", "66"},
         [](ListView& list, const QString& id) { return cellsOf(list, id, {0, 3}); },
         {"ALİ", "66"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shownBoxes.clear();
        const QString id = c.add();
        bool openAfterSave = false;
        QString typedAfterSave;
        QStringList listed;
        c.open(
            id,
            [&](QDialog& window) {
                QPointer<QDialog> up = &window;
                sql(c.file, c.otherCopysChange, QVariantList(c.otherCopysValues) << id);
                c.typeAndSave(window, id);
                openAfterSave = up && up->isVisible();
                if (openAfterSave && c.typed)
                    typedAfterSave = c.typed(window);
            },
            [&](ListView& list) { listed = c.listed(list, id); });

        EXPECT_EQ(messages(), QStringList{kRecordChanged});
        EXPECT_TRUE(openAfterSave) << "the window stays, so the person can look at the record again";
        EXPECT_EQ(typedAfterSave, c.typedKept) << "what was typed is not thrown away";
        EXPECT_EQ(c.stored(id), c.storedByOtherCopy) << "nothing written over the other copy's change";
        EXPECT_EQ(listed, c.listedByOtherCopy) << "the list shows the record as stored";
    }
}

// Copy 1 deletes the record while copy 2's list still shows it. Asked to open
// it (or, for a cheque, to delete it), copy 2 says the record is gone before any
// password is asked or any window opens, and the list lets the record go.
TEST_F(TwoCopiesTest, ARecordAnotherCopyDeletedSaysSoWhenItIsOpened)
{
    struct Case {
        const char* what;
        std::function<QString()> add;  // stores the record; its id
        // Shows the list holding the record; `act` runs there with its list and the button to press.
        std::function<void(const std::function<void(QWidget& window, ListView&, QPushButton&)>& act)> showList;
        const char* file;
        const char* otherCopysDelete;  // one "?": the record's id
    };
    const auto chequeButton = [&](const char* button) {
        return [&, button](const std::function<void(QWidget&, ListView&, QPushButton&)>& act) {
            cek_ana& main = activeMainWindow();
            main.CEKLERI_YUKLE();  // the cheque just stored among the rows
            password = "zeynep-2";
            act(main, *main.ListView1, *main.findChild<QPushButton*>(button));
        };
    };
    const auto modalList = [](const std::function<void()>& open) {
        return [open](const std::function<void(QWidget&, ListView&, QPushButton&)>& act) {
            whenUp(open, [&](QDialog& window) {
                act(window, *child<ListView>(window, "ListView1"), *child<QPushButton>(window, "Button1"));
            });
        };
    };
    const Case cases[] = {
        {"ÇEK BİLGİ DÜZENLE", [&] { return addCheque(); }, chequeButton("Button5"), "CEKLER.mdb",
         "delete from CEKLERIM where cek_id=?"},
        {"SEÇİLİ ÇEKİ SİL", [&] { return addCheque(); }, chequeButton("Button2"), "CEKLER.mdb",
         "delete from CEKLERIM where cek_id=?"},
        {"the user list's BİLGİ DEĞİŞTİR", [&] { return addUser("ALİ", "eski-1"); },
         [&](const std::function<void(QWidget&, ListView&, QPushButton&)>& act) {
             password = "eski-1";
             onWindow["sistem_user"] = [&](QDialog& window) {
                 activate(window);
                 act(window, *child<ListView>(window, "ListView1"), *child<QPushButton>(window, "Button1"));
             };
             form<sistem_user>().YETKILILERI_YUKLE(true);
         },
         "tanimlar.mdb", "delete from USERS where user_id=?"},
        {"the firm list's BİLGİ DEĞİŞTİR", [&] { return addFirm(); },
         modalList([] { form<firma_list>().FirmaFormunuAc(); }), "firmalar.mdb",
         "delete from FIRMALAR where firma_id=?"},
        {"the account list's BİLGİ DEĞİŞTİR", [&] { return addAccount(); },
         modalList([&] { form<FIRMA_HESAPLARI>().FIRMA_HESAPLARI_FORMU(firm, "KUZEY"); }), "firmalar.mdb",
         "delete from HESAPLAR where hesap_id=?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shownBoxes.clear();
        opened.clear();
        answer = message_box::Yes;
        const QString id = c.add();
        QStringList windows;
        bool stillListed = true;
        c.showList([&](QWidget& window, ListView& list, QPushButton& button) {
            clickRow(list, id);
            sql(c.file, c.otherCopysDelete, {id});
            opened.clear();
            windows = windowsOpenedBy(window, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
            stillListed = rowOfTag(&list, id) > 0;
        });

        EXPECT_EQ(messages(), QStringList{kRecordGoneOnOpening});
        EXPECT_EQ(opened + windows, QStringList{}) << "no password asked and no window opened for a record that is gone";
        EXPECT_FALSE(stillListed) << "the list lets the record go";
    }
    EXPECT_EQ(chequeCount(), 0);
}

// Copy 1 is another process on the same folder. It marks the cheque collected
// and adds a note while this copy's cheque window has the cheque open; this
// copy's change of the cheque number then writes nothing, and the main list
// and its detail panel show the cheque as copy 1 stored it.
TEST_F(TwoCopiesTest, AnotherProcessesChangeToAnOpenChequeIsNotUndoneBySaving)
{
    const QString id = addCheque();
    bool openAfterSave = false;
    QStringList listed;
    cek_ana* main = nullptr;
    chequeFromMainWindow(
        id,
        [&](QDialog& window) {
            QProcess otherCopy;
            otherCopy.start(CHEQUE_MARKER, {folder(), id, "TAHSİL EDİLDİ", "ödendi"});
            ASSERT_TRUE(otherCopy.waitForFinished(kGenerousWaitMs));
            ASSERT_EQ(otherCopy.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(otherCopy.exitCode(), 0) << otherCopy.readAllStandardError().toStdString();
            typeAtEnd(static_cast<cek_aliyorum&>(window).Text2, "-2");
            QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
            openAfterSave = window.isVisible();
        },
        [&](ListView& list) {
            listed = cellsOf(list, id, {cheque_list::CekNo, cheque_list::Durum, cheque_list::Aciklama});
            main = &form<cek_ana>();
        });

    EXPECT_EQ(messages(), QStringList{kRecordChanged});
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(storedFields(id).mid(3, 2) << storedFields(id).value(9),
              (QStringList{"B-12", "TAHSİL EDİLDİ", "ödendi"}));
    EXPECT_EQ(listed, (QStringList{"B-12", "TAHSİL EDİLDİ", "ödendi"}));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Text7->text(), "TAHSİL EDİLDİ") << "the detail panel shows the cheque as stored";
    EXPECT_EQ(main->Text6->text(), "ödendi");
}

// The bank window writes a new bank's logo right after the bank itself. Should
// copy 1 take the new bank away in between and put its own bank, with its own
// logo, under that number, the logo goes nowhere: copy 1's bank keeps its logo,
// and this copy says its record was changed and shows the banks as stored.
TEST_F(TwoCopiesTest, ANewBanksLogoGoesOnlyIntoTheRowItsWindowWrote)
{
    const QByteArray copy1Logo("copy 1's own logo");
    QString takenOver;
    const ConnectionOpenHook otherCopy([&] {
        if (!takenOver.isEmpty())
            return;
        const QString added = column(readerOf("tanimlar.mdb"),
                                     "select banka_id from BANKALAR where banka_ad='YENİ BANKA' and banka_logo is null",
                                     "banka_id")
                                  .value(0);
        if (added.isEmpty())
            return;
        sql("tanimlar.mdb", "delete from BANKALAR where banka_id=?", {added});
        sql("tanimlar.mdb",
            "insert into BANKALAR (banka_id, banka_ad, banka_durum, tarih_saat, banka_logo) "
            "values (?, 'BAŞKA BANKA', '0', 'copy 1', ?)",
            {added, copy1Logo});
        takenOver = added;
    });
    QStringList listed;
    QString typedAfterSave;
    onWindow["bankalar"] = [&](QDialog& window) {
        activate(window);
        auto* name = child<Text>(window, "Text1");
        clickInto(name->activeBox());
        typeInto(name->activeBox(), "yeni banka");
        QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
        typedAfterSave = name->text();
        auto* list = child<ListView>(window, "ListView1");
        for (int row = 1; row <= list->rowCount(); ++row)
            listed << list->text(row);
    };
    form<bankalar>().BANKALARI_YUKLE(true);

    ASSERT_FALSE(takenOver.isEmpty()) << "the other copy never found the new bank";
    EXPECT_EQ(messages(), QStringList{kRecordChanged});
    EXPECT_EQ(column(readerOf("tanimlar.mdb"), "select banka_logo from BANKALAR where banka_id=?", "banka_logo",
                     {takenOver}),
              QStringList{QString::fromUtf8(copy1Logo)});
    EXPECT_TRUE(listed.contains("BAŞKA BANKA"));
    EXPECT_FALSE(listed.contains("YENİ BANKA"));
    EXPECT_EQ(typedAfterSave, "yeni banka");
}

// Copy 2 deletes ALİ, who has no cheque yet: the check passes, ALİ's password
// is typed, and the question waits. Meanwhile copy 1, another process, records
// a cheque under ALİ. The Yes then deletes nothing: ALİ has a cheque now, which
// copy 2 says as it says it before any password, and its list shows ALİ again.
TEST_F(TwoCopiesTest, APersonIsNotDeletedOnceAnotherCopyRecordedAChequeUnderThem)
{
    const QString ali = addUser("ALİ", "eski-1");
    confirmByKeys("eski-1", {});
    QString recorded = "not asked";
    whileShown = [&](const message_box::Shown& shown) {
        if (shown.text == users::deleteQuestion("ALİ"))
            recorded = otherProcess({"record-cheque", ali, "ALİ"});
    };
    answer = message_box::Yes;
    QStringList listed;
    onWindow["sistem_user"] = [&](QDialog& window) {
        activate(window);
        auto* list = child<ListView>(window, "ListView1");
        clickRow(*list, ali);
        QTest::mouseClick(child<QPushButton>(window, "Button3"), Qt::LeftButton);
        for (int row = 1; row <= list->rowCount(); ++row)
            listed << list->text(row);
    };
    form<sistem_user>().YETKILILERI_YUKLE(true);

    EXPECT_EQ(recorded, "") << "copy 1 could not record its cheque";
    EXPECT_EQ(messages(), (QStringList{users::deleteQuestion("ALİ"), users::hasChequesMessage()}));
    EXPECT_EQ(personsWithId(ali), "1") << "ALİ was deleted with a cheque under them";
    EXPECT_EQ(chequesNaming(ali), "1");
    EXPECT_TRUE(listed.contains("ALİ"));
    EXPECT_EQ(users::findCached(ali).value_or(users::CachedUser{}).name, "ALİ");
}

// Copy 2 fills in a new cheque for ALİ and presses KAYDET. While ALİ types the
// password, copy 1, another process, deletes ALİ, who has no cheque yet. The
// confirmed save then stores nothing and says why; the window stays with all
// that was typed, its person box lists the persons stored now, and the cheque
// saves once another person is chosen and confirms.
TEST_F(TwoCopiesTest, ANewChequeIsNotStoredUnderAPersonAnotherCopyDeletedWhileThePasswordWasTyped)
{
    const QString ali = addUser("ALİ", "eski-1");
    module_ana::KULLANICILARI_YUKLE();
    QString deleted = "not asked";
    confirmByKeys("eski-1", [&] { deleted = otherProcess({"delete-person", ali}); });
    bool openAfterSave = false;
    QStringList typedAfterSave;
    QStringList personsOffered;
    int personChosen = 0;
    QString storedWhileRefused;
    onWindow["cek_aliyorum"] = [&](QDialog& window) {
        auto& cheque = static_cast<cek_aliyorum&>(window);
        activate(cheque);
        typeText(cheque.Text1, "1250");
        typeText(cheque.Text2, "A-77");
        typeEntry(cheque, cheque.Combo1, "port");
        typeText(cheque.Text3, "ali veli");
        typeEntry(cheque, cheque.Combo2, "akb");
        typeText(cheque.Text4, "TR 55");
        typeEntry(cheque, cheque.Combo4, "al");
        ASSERT_EQ(cheque.Combo4->currentText(), "ALİ");
        QPointer<QDialog> up = &window;
        QTest::mouseClick(cheque.Button2, Qt::LeftButton);

        openAfterSave = up && up->isVisible();
        if (!openAfterSave)
            return;
        typedAfterSave = {cheque.Text1->text(), cheque.Text2->text(), cheque.Combo1->currentText(),
                          cheque.Text3->text(), cheque.Combo2->currentText(), cheque.Text4->text()};
        personsOffered = entries(cheque.Combo4);
        personChosen = cheque.Combo4->currentIndex();
        storedWhileRefused = chequesNaming(ali);

        confirmByKeys("ahmet-1", {});
        typeEntry(cheque, cheque.Combo4, "{Down}");  // the first person listed
        QTest::mouseClick(cheque.Button2, Qt::LeftButton);
    };
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), 0);

    EXPECT_EQ(deleted, "") << "copy 1 could not delete ALİ";
    EXPECT_EQ(messages(), QStringList{kPersonGone});
    EXPECT_EQ(storedWhileRefused, "0") << "a cheque was stored under a person who is gone";
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(typedAfterSave, (QStringList{"1.250,00", "A-77", "PORTFÖYDE", "ali veli", "AKBANK", "TR 55"}));
    EXPECT_EQ(personsOffered, (QStringList{"AHMET", "ZEYNEP"}));
    EXPECT_EQ(personChosen, -1) << "no person is chosen for the clerk";
    EXPECT_FALSE(formLoaded<cek_aliyorum>()) << "the second save did not close the window";
    ASSERT_EQ(chequeCount(), 1);
    const QStringList stored = storedFields(lastChequeId());
    EXPECT_EQ(stored.mid(2, 2) << stored.mid(10, 2), (QStringList{"1.250,00", "A-77", "AHMET", ahmet}));
}

}  // namespace
