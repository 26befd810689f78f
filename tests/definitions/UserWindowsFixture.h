#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "definitions/cek_durumlari.h"
#include "definitions/core/Rows.h"
#include "definitions/guvenlikgecidi.h"
#include "definitions/sistem_user.h"
#include "definitions/tanimsecfrm.h"
#include "definitions/ui/ColourDialog.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/yeni_user.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/security/ProcessIsle.h"
#include "foundation/listview/ListView.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MainListReload.h"
#include "tests/common/QStringPrinter.h"
#include "tests/definitions/DefinitionWindowsFixture.h"

// A program folder with the user, confirmation and status windows worked
// through their named controls. Message boxes are recorded and answered with
// `answer`; modal windows go to `onWindow` (by object name) instead of showing;
// the colour chooser answers with `chosenColour`; the main list's reloads are counted.
class UserWindowsFixture : public DefinitionWindowsFixture {
protected:
    void SetUp() override
    {
        DefinitionWindowsFixture::SetUp();
        modal_show::setDriver([this](QDialog& window) {
            opened << window.objectName();
            if (onWindow)
                onWindow(window);
        });
        colour_dialog::setResponder([this](quint32 start) {
            colourStarts << start;
            return chosenColour;
        });
        main_list::setReload([this] { ++chequeReloads; });
        module_ana::GECIT_SONUCU = 3;
        module_ana::KULLANICILARI_YUKLE();
        module_ana::DURUMLARI_YUKLE();
    }

    void TearDown() override
    {
        unloadForm<yeni_user>();
        unloadForm<guvenlikgecidi>();
        unloadForm<sistem_user>();
        unloadForm<cek_durumlari>();
        unloadForm<tanimsecfrm>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_list::setReload({});
        colour_dialog::setResponder({});
        modal_show::setDriver({});
        DefinitionWindowsFixture::TearDown();
    }

    template <class Form>
    int rowOf(const QString& text)
    {
        return int(rows<Form>().indexOf(text)) + 1;
    }
    template <class Form>
    void selectRow(const QString& text)
    {
        const int row = rowOf<Form>(text);
        ASSERT_GT(row, 0) << text.toStdString();
        list<Form>()->setSelected(row, true);
    }

    // The confirmation window's answer: the password typed, then "ONAYLA".
    static void confirmWith(QDialog& gate, const QString& typed)
    {
        child<QLineEdit>(gate, "Text1")->setText(typed);
        child<QPushButton>(gate, "Button3")->click();
    }
    // The editor filled in and saved.
    static void saveUser(QDialog& editor, const QString& name, const QString& password, const QString& repeat)
    {
        child<Text>(editor, "Text3")->setText(name);
        child<QLineEdit>(editor, "Text1")->setText(password);
        child<QLineEdit>(editor, "Text2")->setText(repeat);
        child<QPushButton>(editor, "Button2")->click();
    }

    void addCheque(const QString& userId, const QString& userName)
    {
        sql("CEKLER.mdb",
            "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_durum, cek_user_ad, cek_user_id) "
            "values ('0', '01.02.2030', '1.000,00', 'PORTFÖYDE', ?, ?)",
            {userName, userId});
    }
    // One field of the first row a query gives on a database file of the folder.
    static QString value(const QString& file, const QString& query, const QString& field,
                         const QVariantList& values = {})
    {
        return column(readerOf(file), query, field, values).value(0);
    }

    QStringList opened;                          // object names of the modal windows, in order
    std::function<void(QDialog&)> onWindow;      // works each modal window; none leaves it to close
    std::optional<quint32> chosenColour;         // the chooser's answer; none is a cancel
    QList<quint32> colourStarts;                 // the colours the chooser started from
    int chequeReloads = 0;
};
