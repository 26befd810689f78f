#include <QLabel>
#include <QTest>

#include "definitions/core/Firms.h"
#include "tests/common/RecordGone.h"
#include "tests/definitions/FirmWindowsFixture.h"

namespace {

class FirmWindowsTest : public FirmWindowsFixture {
protected:
    // Opens the editor as the list's buttons do, lets `fill` type into it, saves.
    void saveInEditor(const QString& id, bool edit, const std::function<void()>& fill)
    {
        whenShown([&] {
            fill();
            click<yenifirma_ekle>("Button2");
        });
        form<yenifirma_ekle>().FirmaGuncelle(id, edit);
    }
    void typeFirm(const QString& name, const QString& tel = {}, const QString& fax = {}, const QString& address = {})
    {
        control<yenifirma_ekle, Text>("Text2")->setText(name);
        control<yenifirma_ekle, Text>("Text3")->setText(tel);
        control<yenifirma_ekle, Text>("Text4")->setText(fax);
        control<yenifirma_ekle, Text>("Text5")->setText(address);
    }
};

TEST_F(FirmWindowsTest, ListOpensModallyWithEveryFirmInNameOrder)
{
    const QString kuzey = addFirm("KUZEY", "0212 555");
    const QString ada = addFirm("ADA");
    const QString zambak = addFirm("ZAMBAK");
    sql("firmalar.mdb", "update FIRMALAR set firma_fax='F', firma_adres='Cad. 5' where firma_id=?", {kuzey});

    bool modal = false;
    QStringList headers;
    QStringList tags;
    QStringList kuzeyCells;
    whenShown([&] {
        auto& list = form<firma_list>();
        modal = list.isModal() && list.isVisible();
        ListView* view = control<firma_list, ListView>("ListView1");
        for (int column = 1; column <= view->columnHeaderCount(); ++column)
            headers << view->columnHeader(column);
        for (int row = 1; row <= view->rowCount(); ++row)
            tags << view->tag(row);
        kuzeyCells = {view->text(2), view->subItem(2, 1), view->subItem(2, 2), view->subItem(2, 3)};
        EXPECT_EQ(rows<firma_list>(), (QStringList{"ADA", "KUZEY", "ZAMBAK"}));
        EXPECT_EQ(list.windowTitle(), "FİRMA LİSTESİ");
        const QList<std::pair<const char*, QString>> captions = {{"Button1", "BİLGİ DEĞİŞTİR"},
                                                                 {"Button2", "YENİ FİRMA EKLE"},
                                                                 {"Button3", "FİRMAYI SİL"},
                                                                 {"Button5", "FİRMAYA AİT HESAPLAR"},
                                                                 {"Button4", "KAPAT"}};
        for (const auto& [name, text] : captions)
            EXPECT_EQ(caption<firma_list>(name), text);
        click<firma_list>("Button4");
    });
    form<firma_list>().FirmaFormunuAc();

    EXPECT_TRUE(modal);
    EXPECT_EQ(headers, (QStringList{"FİRMA ADI", "TELEFON", "FAX", "ADRES"}));
    EXPECT_EQ(tags, (QStringList{ada, kuzey, zambak}));
    EXPECT_EQ(kuzeyCells, (QStringList{"KUZEY", "0212 555", "F", "Cad. 5"}));
    EXPECT_FALSE(formLoaded<firma_list>()) << "KAPAT unloads the list";
}

TEST_F(FirmWindowsTest, NewFirmIsStoredInUpperCaseAndListedInItsPlace)
{
    addFirm("ADA");
    addFirm("ZAMBAK");
    form<firma_list>().FirmalariYukle();

    bool newMode = false;
    whenShown([&] {
        EXPECT_EQ(form<yenifirma_ekle>().windowTitle(), "FİRMA TANIMLA/GÜNCELLE");
        EXPECT_EQ(caption<yenifirma_ekle>("Button2"), "KAYDET");
        EXPECT_EQ(caption<yenifirma_ekle>("Button4"), "KAPAT");
        EXPECT_EQ((control<yenifirma_ekle, Text>("Text5")->KutuTuru()), Text::CokSatir);
        newMode = control<yenifirma_ekle, Text>("Text2")->text().isEmpty();
        typeFirm("  kiraz ", "0(212) Dahili'5", "fax Ab", "Cumhuriyet Cad.\r\nNo 5");
        click<yenifirma_ekle>("Button2");
    });
    click<firma_list>("Button2");

    EXPECT_TRUE(newMode);
    EXPECT_FALSE(formLoaded<yenifirma_ekle>()) << "saving closes the editor";
    const QList<firms::Firm> stored = firms::load();
    ASSERT_EQ(stored.size(), 3);
    const firms::Firm added = firms::open(QString::number(stored.size())).record;
    EXPECT_EQ(added.ad, "  KİRAZ ") << "upper case, blanks around the name kept";
    EXPECT_EQ(added.tel, "0(212) Dahili5");
    EXPECT_EQ(added.fax, "fax Ab");
    EXPECT_EQ(added.adres, "Cumhuriyet Cad.No 5");
    EXPECT_TRUE(rows<firma_list>().contains("  KİRAZ ")) << "the list is refilled";
    EXPECT_TRUE(shownBoxes.isEmpty());

    saveInEditor({}, false, [&] { typeFirm("kiraz"); });
    saveInEditor({}, false, [&] { typeFirm("kiraz"); });
    const QStringList listed = rows<firma_list>();
    EXPECT_EQ(listed.count("KİRAZ"), 2) << "a firm of a name already there is stored too";
    EXPECT_EQ(listed.indexOf("KİRAZ"), listed.indexOf("ADA") + 1) << "listed at its place in name order";
    EXPECT_EQ(listed.last(), "ZAMBAK");
}

TEST_F(FirmWindowsTest, BlankNameIsRefusedAndNothingIsWritten)
{
    for (const QString& name : {QString(), QString("   "), QString("' '")}) {
        shownBoxes.clear();
        bool stillOpen = false;
        bool focusOnName = false;
        whenShown([&] {
            typeFirm(name, "555");
            click<yenifirma_ekle>("Button2");
            stillOpen = form<yenifirma_ekle>().isVisible();
            focusOnName = form<yenifirma_ekle>().focusWidget() == control<yenifirma_ekle, Text>("Text2")->activeBox();
            click<yenifirma_ekle>("Button4");
        });
        form<yenifirma_ekle>().FirmaGuncelle({}, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_EQ(shownBoxes.size(), 1) << name.toStdString();
        EXPECT_EQ(shownBoxes[0].text, "GEÇERLİ BİR FİRMA ADI GİRİN");
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Information);
        EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::Ok);
        EXPECT_EQ(shownBoxes[0].title, "DORAVIST");
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(focusOnName);
        EXPECT_TRUE(firms::load().isEmpty());
    }
}

TEST_F(FirmWindowsTest, EditShowsTheSelectedFirmAndUpdatesIt)
{
    addFirm("ADA");
    const QString kuzey = addFirm("KUZEY", "111");
    form<firma_list>().FirmalariYukle();
    selectRow<firma_list>("KUZEY");

    QStringList shown;
    whenShown([&] {
        for (const char* box : {"Text2", "Text3", "Text4", "Text5"})
            shown << control<yenifirma_ekle, Text>(box)->text();
        control<yenifirma_ekle, Text>("Text2")->setText("güney");
        click<yenifirma_ekle>("Button2");
    });
    click<firma_list>("Button1");

    EXPECT_EQ(shown, (QStringList{"KUZEY", "111", "", ""}));
    EXPECT_EQ(firms::open(kuzey).record.ad, "GÜNEY");
    EXPECT_EQ(firms::open(kuzey).record.tel, "111");
    EXPECT_EQ(rows<firma_list>(), (QStringList{"ADA", "GÜNEY"}));
}

// Another copy deletes the firm while its editor is open: KAYDET says the
// record is gone, the editor stays open with what was typed, and no row is
// made. (A firm deleted before its editor opens is said gone at the opening:
// the tests of two copies at once hold that.)
TEST_F(FirmWindowsTest, AFirmDeletedByAnotherCopyIsNotSavedAndTheEditorStaysOpen)
{
    const QString kuzey = addFirm("KUZEY", "111");
    form<firma_list>().FirmalariYukle();
    QString nameShown = "?";
    bool openAfterSave = false;
    QString typedAfterSave;
    whenShown([&] {
        yenifirma_ekle& editor = form<yenifirma_ekle>();
        nameShown = control<yenifirma_ekle, Text>("Text2")->text();
        sql("firmalar.mdb", "delete from FIRMALAR where firma_id=?", {kuzey});
        QWidget* name = control<yenifirma_ekle, Text>("Text2")->activeBox();
        clickInto(name);
        QTest::keyClick(name, Qt::Key_End);
        typeInto(name, " GÜNEY");
        QTest::mouseClick(control<yenifirma_ekle, QPushButton>("Button2"), Qt::LeftButton);
        openAfterSave = formLoaded<yenifirma_ekle>() && editor.isVisible();
        typedAfterSave = control<yenifirma_ekle, Text>("Text2")->text();
        QTest::mouseClick(control<yenifirma_ekle, QPushButton>("Button4"), Qt::LeftButton);
    });
    form<yenifirma_ekle>().FirmaGuncelle(kuzey, true);

    EXPECT_EQ(nameShown, "KUZEY");
    EXPECT_EQ(messages(), QStringList{kRecordGone});
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(typedAfterSave, "KUZEY GÜNEY");
    EXPECT_TRUE(firms::load().isEmpty());
    EXPECT_EQ(rows<firma_list>(), QStringList{}) << "the firm list lets the gone firm go";
}

TEST_F(FirmWindowsTest, DeletingAFirmTakesItsAccountsWithIt)
{
    const QString kuzey = addFirm("KUZEY");
    const QString ada = addFirm("ADA");
    addAccount(kuzey, "KUZEY");
    addAccount(kuzey, "ALİ");
    addAccount(ada, "ADA");
    form<firma_list>().FirmalariYukle();
    selectRow<firma_list>("KUZEY");

    answer = message_box::No;
    click<firma_list>("Button3");
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].text, "KUZEY FİRMASI ve HESAPLARI SİLİNSİN Mİ?");
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Question);
    EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::YesNo);
    EXPECT_EQ(shownBoxes[0].title, "DORAVIST");
    EXPECT_EQ(firms::accountsOf(kuzey).size(), 2);

    answer = message_box::Yes;
    click<firma_list>("Button3");
    EXPECT_EQ(rows<firma_list>(), (QStringList{"ADA"}));
    EXPECT_TRUE(firms::accountsOf(kuzey).isEmpty());
    EXPECT_EQ(firms::accountsOf(ada).size(), 1);
}

TEST_F(FirmWindowsTest, AFailedDeleteLeavesTheFirmAndItsAccountsTogether)
{
    const QString kuzey = addFirm("KUZEY");
    addAccount(kuzey, "KUZEY");
    sql("firmalar.mdb", "create trigger refuse before delete on HESAPLAR begin select raise(abort, 'disk'); end");
    form<firma_list>().FirmalariYukle();
    selectRow<firma_list>("KUZEY");

    answer = message_box::Yes;
    click<firma_list>("Button3");
    ASSERT_EQ(shownBoxes.size(), 2);
    EXPECT_EQ(shownBoxes[1].icon, message_box::Icon::Critical);
    EXPECT_EQ(firms::open(kuzey).record.ad, "KUZEY");
    EXPECT_EQ(firms::accountsOf(kuzey).size(), 1);
    EXPECT_EQ(rows<firma_list>(), (QStringList{"KUZEY"}));
}

TEST_F(FirmWindowsTest, RowButtonsDoNothingWithoutARow)
{
    form<firma_list>().FirmalariYukle();
    for (const char* button : {"Button1", "Button3", "Button5"})
        click<firma_list>(button);
    emit control<firma_list, ListView>("ListView1")->dblClick();
    EXPECT_TRUE(shownBoxes.isEmpty());
    EXPECT_FALSE(formLoaded<yenifirma_ekle>());
    EXPECT_FALSE(formLoaded<FIRMA_HESAPLARI>());
}

TEST_F(FirmWindowsTest, DoubleClickOpensTheFirmsAccountsNotTheEditor)
{
    const QString kuzey = addFirm("KUZEY");
    addAccount(kuzey, "KUZEY A.Ş.");
    form<firma_list>().FirmalariYukle();
    selectRow<firma_list>("KUZEY");

    QString firmShown;
    QStringList accountsShown;
    bool editorOpen = true;
    whenShown([&] {
        firmShown = control<FIRMA_HESAPLARI, QLabel>("Label1")->text();
        accountsShown = rows<FIRMA_HESAPLARI>();
        editorOpen = formLoaded<yenifirma_ekle>();
        click<FIRMA_HESAPLARI>("Button4");
    });
    emit control<firma_list, ListView>("ListView1")->dblClick();

    EXPECT_EQ(firmShown, "KUZEY");
    EXPECT_EQ(accountsShown, (QStringList{"KUZEY A.Ş."}));
    EXPECT_FALSE(editorOpen);
    EXPECT_FALSE(formLoaded<FIRMA_HESAPLARI>());
}

}  // namespace
