#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "definitions/cek_durumlari.h"
#include "definitions/core/Rows.h"
#include "definitions/firma_list.h"
#include "definitions/guvenlikgecidi.h"
#include "definitions/sistem_user.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/yeni_user.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/security/ProcessIsle.h"
#include "foundation/listview/ListView.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "register/cek_ana.h"
#include "register/cheques/cek_aliyorum.h"
#include "register/cheques/cek_kayit_sec.h"
#include "register/cheques/cek_listesine_sec.h"
#include "tests/common/Waiting.h"
#include "tests/common/WindowDriving.h"
#include "tests/register/RegisterFixture.h"

// The cheque windows worked through their named controls. Modal windows are not
// shown: each goes to the step registered under its object name (`onWindow`), and
// one without a step is closed as if by its title bar. The password confirmation
// answers with `password`, or is cancelled while that is empty.
class ChequeWindowsFixture : public RegisterFixture {
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        modal_show::setDriver([this](QDialog& window) {
            opened << window.objectName();
            const auto step = onWindow.find(window.objectName());
            if (step != onWindow.end())
                step->second(window);
        });
        onWindow["guvenlikgecidi"] = [this](QDialog& gate) {
            ++confirmations;
            confirmedLabel = child<QLabel>(gate, "Label1")->text();
            if (password.isEmpty()) {
                child<QPushButton>(gate, "Button4")->click();
                return;
            }
            child<QLineEdit>(gate, "Text1")->setText(password);
            child<QPushButton>(gate, "Button3")->click();
        };
        ahmet = addUser("AHMET", "ahmet-1");
        zeynep = addUser("ZEYNEP", "zeynep-2");
        module_ana::SUBELERI_YUKLE();
        module_ana::KULLANICILARI_YUKLE();
        module_ana::DURUMLARI_YUKLE();
    }

    void TearDown() override
    {
        unloadForm<cek_listesine_sec>();
        unloadForm<cek_aliyorum>();
        unloadForm<cek_kayit_sec>();
        unloadForm<guvenlikgecidi>();
        unloadForm<yeni_user>();
        unloadForm<sistem_user>();
        unloadForm<cek_durumlari>();
        unloadForm<firma_list>();
        modal_show::setDriver({});
        RegisterFixture::TearDown();
    }

    static int chequeCount()
    {
        return column(readerOf("CEKLER.mdb"), "select count(*) as n from CEKLERIM", "n").value(0).toInt();
    }
    // The twelve stored fields of one cheque, in the order the window writes them.
    static QStringList storedFields(const QString& id)
    {
        static const char* const fields[] = {"cek_yon",   "cek_vade",   "cek_tutar",   "cek_no",
                                             "cek_durum", "cek_sahibi", "cek_banka",   "cek_sube",
                                             "cek_hesapno", "cek_aciklama", "cek_user_ad", "cek_user_id"};
        QStringList values;
        definition_rows::forEach("\\CEKLER.mdb", "select * from CEKLERIM where cek_id=?", {id}, [&](const Recordset& row) {
            for (const char* field : fields)
                values << row.Text(QString::fromLatin1(field));
        });
        return values;
    }
    static QString lastChequeId()
    {
        return column(readerOf("CEKLER.mdb"), "select max(cek_id) as id from CEKLERIM", "id").value(0);
    }

    static int rowOfTag(ListView* list, const QString& tag)
    {
        for (int row = 1; row <= list->rowCount(); ++row) {
            if (list->tag(row) == tag)
                return row;
        }
        return 0;
    }

    // The cheque window's boxes filled with a complete, valid cheque.
    static void fillValidCheque(cek_aliyorum& window, const QString& user = "AHMET")
    {
        window.Text1->setText("1250");
        window.Text2->setText("A-77");
        choose(window.Combo1, "PORTFÖYDE");
        window.Text3->setText("ali veli");
        choose(window.Combo2, "AKBANK");
        window.Combo3->setEditText("");
        window.Text4->setText("TR 55");
        choose(window.Combo4, user);
    }
    // The window shown and active, so that the focus can be seen.
    static void activate(QDialog& window)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
    }
    static void choose(QComboBox* box, const QString& entry)
    {
        const int index = box->findText(entry);
        EXPECT_GE(index, 0) << entry.toStdString();
        box->setCurrentIndex(index);
    }

    std::map<QString, std::function<void(QDialog&)>> onWindow;
    QStringList opened;        // object names of the modal windows, in order
    QString password;          // what the confirmation window is answered with
    int confirmations = 0;
    QString confirmedLabel;    // the user name the last confirmation window showed
    QString ahmet;             // user ids
    QString zeynep;
};
