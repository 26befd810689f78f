#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "definitions/FIRMA_HESAPLARI.h"
#include "definitions/bankalar.h"
#include "definitions/firma_list.h"
#include "definitions/yeni_hesapTanimla.h"
#include "definitions/yenifirma_ekle.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/listview/ListView.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "tests/common/QStringPrinter.h"
#include "tests/definitions/DefinitionWindowsFixture.h"

// A program folder with the firm and account windows driven through their named
// controls; message boxes are recorded and answered with `answer`.
class FirmWindowsFixture : public DefinitionWindowsFixture {
protected:
    void SetUp() override
    {
        DefinitionWindowsFixture::SetUp();
        module_ana::SUBELERI_YUKLE();
    }

    void TearDown() override
    {
        unloadForm<yeni_hesapTanimla>();
        unloadForm<FIRMA_HESAPLARI>();
        unloadForm<yenifirma_ekle>();
        unloadForm<firma_list>();
        unloadForm<bankalar>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DefinitionWindowsFixture::TearDown();
    }

    // Runs `step` once the modal window about to open is showing.
    static void whenShown(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

    template <class Form>
    QString caption(const char* button)
    {
        return control<Form, QPushButton>(button)->text();
    }
    template <class Form>
    void selectRow(const QString& text)
    {
        ListView* listView = list<Form>();
        for (int row = 1; row <= listView->rowCount(); ++row) {
            if (listView->text(row) == text)
                listView->setSelected(row, true);
        }
    }

    QString addFirm(const QString& name, const QString& tel = {})
    {
        sql("firmalar.mdb", "insert into FIRMALAR (firma_ad, firma_tel, firma_fax, firma_adres) values (?,?,'','')",
            {name, tel});
        return lastId("select max(firma_id) as id from FIRMALAR");
    }
    QString addAccount(const QString& firmId, const QString& holder, const QString& bank = "AKBANK",
                       const QString& branch = "MERKEZ", const QString& number = "1")
    {
        sql("firmalar.mdb",
            "insert into HESAPLAR (firma_id, hesap_sahibi, hesap_banka, hesap_sube, hesap_no) values (?,?,?,?,?)",
            {firmId, holder, bank, branch, number});
        return lastId("select max(hesap_id) as id from HESAPLAR");
    }

private:
    QString lastId(const QString& query) { return column(readerOf("firmalar.mdb"), query, "id").value(0); }
};
