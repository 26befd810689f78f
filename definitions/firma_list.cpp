#include "definitions/firma_list.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/FIRMA_HESAPLARI.h"
#include "definitions/Guarded.h"
#include "definitions/core/Firms.h"
#include "definitions/firms/Controls.h"
#include "definitions/ui/WindowParts.h"
#include "definitions/yenifirma_ekle.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"

firma_list::firma_list(QWidget* parent) : QDialog(parent)
{
    buildControls();
    // A firm another copy deleted goes from the list when the editor finds it gone.
    connect(Button1, &QPushButton::clicked, this,
            [this] { guarded([this] { editSelectedFirm(); }, [this] { FirmalariYukle(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { addFirm(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { deleteSelectedFirm(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { guarded([this] { openSelectedFirmAccounts(); }); });
    connect(ListView1, &ListView::dblClick, this, [this] { guarded([this] { openSelectedFirmAccounts(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void firma_list::buildControls()
{
    setObjectName(QStringLiteral("firma_list"));
    setWindowTitle(QStringLiteral("FİRMA LİSTESİ"));

    QFrame* Picture1 = firm_controls::panel(QStringLiteral("Picture1"), this);
    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("YENİ FİRMA EKLE"), Picture1);
    Button1 = window_button::make(QStringLiteral("Button1"), QStringLiteral("BİLGİ DEĞİŞTİR"), Picture1);
    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("FİRMAYI SİL"), Picture1);
    Button5 = window_button::make(QStringLiteral("Button5"), QStringLiteral("FİRMAYA AİT HESAPLAR"), Picture1);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), Picture1);
    auto* buttons = new QVBoxLayout(Picture1);
    for (QPushButton* button : {Button2, Button1, Button3, Button5})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(Button4);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    for (const QString& header : {QStringLiteral("FİRMA ADI"), QStringLiteral("TELEFON"), QStringLiteral("FAX"),
                                  QStringLiteral("ADRES")})
        ListView1->addColumn(header);

    auto* window = new QHBoxLayout(this);
    window->addWidget(Picture1);
    window->addWidget(ListView1, 1);
    resize(820, 460);
}

void firma_list::FirmaFormunuAc()
{
    FirmalariYukle();
    exec();
}

void firma_list::FirmalariYukle()
{
    ListView1->clear();
    const QList<firms::Firm> rows = firms::load();
    ListView1->reserveRows(int(rows.size()));
    for (const firms::Firm& firm : rows)
        ListView1->addRow({firm.ad, firm.tel, firm.fax, firm.adres}, firm.id);
    SUTUNLARI_SIGDIR(*ListView1);
}

void firma_list::done(int result)
{
    QDialog::done(result);
    unloadForm<firma_list>();
}

void firma_list::editSelectedFirm()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    form<yenifirma_ekle>().FirmaGuncelle(ListView1->tag(row), true);
}

void firma_list::addFirm()
{
    form<yenifirma_ekle>().FirmaGuncelle(QString(), false);
}

void firma_list::deleteSelectedFirm()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    const int answer = message_box::show(firms::deleteQuestion(ListView1->text(row)), message_box::Icon::Question,
                                         message_box::Buttons::YesNo);
    if (answer != message_box::Yes)
        return;
    firms::removeWithAccounts(ListView1->tag(row));
    FirmalariYukle();
}

void firma_list::openSelectedFirmAccounts()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    form<FIRMA_HESAPLARI>().FIRMA_HESAPLARI_FORMU(ListView1->tag(row), ListView1->text(row));
}
