#include "register/cheques/cek_listesine_sec.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Firms.h"
#include "definitions/firma_list.h"
#include "definitions/firms/Controls.h"
#include "definitions/ui/Decorations.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/ui/WindowParts.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/WindowButton.h"
#include "register/cheques/cek_aliyorum.h"
#include "register/core/FirmSearch.h"

namespace {

const QString kNoFirmChosen = QStringLiteral("Firma Seçilmedi...");

ListView* listWithColumns(const QString& name, const QStringList& headers, QWidget* parent)
{
    auto* list = new ListView(parent);
    list->setObjectName(name);
    for (const QString& header : headers)
        list->addColumn(header);
    return list;
}

}  // namespace

cek_listesine_sec::cek_listesine_sec(QWidget* parent) : QDialog(parent)
{
    buildControls();
    connect(Text1, &Text::Change, this, [this] { guarded([this] { FirmaListesiniDoldur(); }); });
    connect(ListView1, &ListView::itemClick, this, [this](int row) { guarded([this, row] { chooseFirm(row); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { takeAccount(); });
    connect(ListView2, &ListView::dblClick, this, [this] { takeAccount(); });
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { registerFirms(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void cek_listesine_sec::buildControls()
{
    using namespace firm_controls;
    setObjectName(QStringLiteral("cek_listesine_sec"));
    setWindowTitle(QStringLiteral("LİSTEDEN EKLE"));

    QFrame* Picture1 = panel(QStringLiteral("Picture1"), this);
    Label1 = window_parts::heading(QStringLiteral("Label1"), QStringLiteral("FİRMA LİSTESİ"), Picture1);
    Text1 = textBox(QStringLiteral("Text1"), 9, false, Picture1);
    ListView1 = listWithColumns(QStringLiteral("ListView1"),
                                {QStringLiteral("FİRMA ADI"), QStringLiteral("TELEFON"), QStringLiteral("FAX"),
                                 QStringLiteral("ADRES")},
                                Picture1);
    auto* firmsPanel = new QVBoxLayout(Picture1);
    firmsPanel->addWidget(Label1);
    firmsPanel->addWidget(Text1);
    firmsPanel->addWidget(ListView1, 1);

    QFrame* Picture2 = panel(QStringLiteral("Picture2"), this);
    Label2 = window_parts::heading(QStringLiteral("Label2"), QStringLiteral("FİRMAYA AİT HESAP LİSTESİ"), Picture2);
    Label3 = label(QStringLiteral("Label3"), kNoFirmChosen, Picture2);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setMinimumHeight(26);
    ListView2 = listWithColumns(QStringLiteral("ListView2"),
                                {QStringLiteral("HESAP SAHİBİ"), QStringLiteral("BANKA"), QStringLiteral("ŞUBE"),
                                 QStringLiteral("HESAP NO")},
                                Picture2);
    auto* accountsPanel = new QVBoxLayout(Picture2);
    accountsPanel->addWidget(Label2);
    accountsPanel->addWidget(Label3);
    accountsPanel->addWidget(ListView2, 1);

    QLabel* aicAlphaImage3 =
        window_parts::picture(QStringLiteral("aicAlphaImage3"), decorations::persons(QSize(48, 34)), this);
    Button1 = window_button::make(QStringLiteral("Button1"), QStringLiteral("FİRMA KAYIT"), this);
    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("HESABI SEÇ"), this);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);
    for (QPushButton* each : {Button1, Button3, Button4})
        each->setMinimumWidth(130);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(aicAlphaImage3);
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);

    auto* lists = new QHBoxLayout;
    lists->addWidget(Picture1, 1);
    lists->addWidget(Picture2, 1);
    auto* window = new QVBoxLayout(this);
    window->addLayout(lists, 1);
    window->addLayout(buttons);
    resize(980, 520);
}

void cek_listesine_sec::CeklistesineEkleForm()
{
    FirmaListesiniDoldur();
    modal_show::exec(*this);
}

void cek_listesine_sec::done(int result)
{
    QDialog::done(result);
    unloadForm<cek_listesine_sec>();
}

void cek_listesine_sec::FirmaListesiniDoldur()
{
    chosenFirmId_.clear();
    Label3->setText(kNoFirmChosen);
    ListView1->clear();
    ListView2->clear();
    const QList<firms::Firm> found = firm_search::matching(Text1->text());
    ListView1->reserveRows(int(found.size()));
    for (const firms::Firm& firm : found)
        ListView1->addRow({firm.ad, firm.tel, firm.fax, firm.adres}, firm.id);
    SUTUNLARI_SIGDIR(*ListView1);
}

void cek_listesine_sec::chooseFirm(int row)
{
    chosenFirmId_ = ListView1->tag(row);
    Label3->setText(ListView1->text(row));
    HesapListesiniDoldur(chosenFirmId_);
}

void cek_listesine_sec::registerFirms()
{
    form<firma_list>().FirmaFormunuAc();
    const QString chosen = chosenFirmId_;
    FirmaListesiniDoldur();
    for (int row = 1; row <= ListView1->rowCount(); ++row) {
        if (ListView1->tag(row) == chosen) {
            ListView1->setSelected(row, true);
            chooseFirm(row);
            break;
        }
    }
}

void cek_listesine_sec::HesapListesiniDoldur(const QString& firmaId)
{
    ListView2->clear();
    for (const firms::Account& account : firms::accountsOf(firmaId))
        ListView2->addRow({account.sahibi, account.banka, account.sube, account.no}, account.id);
    SUTUNLARI_SIGDIR(*ListView2);
}

void cek_listesine_sec::takeAccount()
{
    if (ListView2->rowCount() == 0)
        return;
    // Whatever could be written stays written; the picker closes either way.
    writeIntoChequeWindow(ListView2->selectedRow());
    done(Accepted);
}

void cek_listesine_sec::writeIntoChequeWindow(int row)
{
    if (row <= 0 || !formLoaded<cek_aliyorum>())
        return;
    cek_aliyorum& cheque = form<cek_aliyorum>();
    cheque.Text3->setText(ListView2->text(row));
    // The bank box takes only a bank of its list.
    const int bank = cheque.Combo2->findText(ListView2->subItem(row, 1), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (bank < 0)
        return;
    cheque.Combo2->setCurrentIndex(bank);
    // Set like typing, so the branch box completes it.
    cheque.Combo3->setEditText(ListView2->subItem(row, 2));
    cheque.Text4->setText(ListView2->subItem(row, 3));
}
