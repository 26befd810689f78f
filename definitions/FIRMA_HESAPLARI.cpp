#include "definitions/FIRMA_HESAPLARI.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Firms.h"
#include "definitions/firms/Controls.h"
#include "definitions/ui/WindowParts.h"
#include "definitions/yeni_hesapTanimla.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"

FIRMA_HESAPLARI::FIRMA_HESAPLARI(QWidget* parent) : QDialog(parent)
{
    buildControls();
    // An account another copy deleted goes from the list when the editor finds it gone.
    const auto reload = [this] { HESAPLARI_YUKLE(); };
    connect(Button1, &QPushButton::clicked, this,
            [this, reload] { guarded([this] { editSelectedAccount(); }, reload); });
    connect(ListView1, &ListView::dblClick, this, [this, reload] { guarded([this] { editSelectedAccount(); }, reload); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { addAccount(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { deleteSelectedAccount(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void FIRMA_HESAPLARI::buildControls()
{
    setObjectName(QStringLiteral("FIRMA_HESAPLARI"));
    setWindowTitle(QStringLiteral("FİRMAYA AİT HESAPLAR"));

    auto* Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: #1f5fa8; }"));
    Label1 = new QLabel(QStringLiteral("Label1"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: white; padding: 4px;"));
    (new QHBoxLayout(Picture1))->addWidget(Label1);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    for (const QString& header : {QStringLiteral("HESAP SAHİBİ"), QStringLiteral("BANKA"), QStringLiteral("ŞUBE"),
                                  QStringLiteral("HESAP NO")})
        ListView1->addColumn(header);

    QFrame* Picture2 = firm_controls::panel(QStringLiteral("Picture2"), this);
    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("YENİ HESAP TANIMLA"), Picture2);
    Button1 = window_button::make(QStringLiteral("Button1"), QStringLiteral("BİLGİ DEĞİŞTİR"), Picture2);
    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("HESABI SİL"), Picture2);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), Picture2);
    auto* buttons = new QHBoxLayout(Picture2);
    for (QPushButton* button : {Button2, Button1, Button3})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(Button4);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Picture1);
    window->addWidget(ListView1, 1);
    window->addWidget(Picture2);
    resize(760, 420);
}

void FIRMA_HESAPLARI::FIRMA_HESAPLARI_FORMU(const QString& Firm_id, const QString& FirmaAd)
{
    firmId_ = Firm_id;
    Label1->setText(FirmaAd);
    HESAPLARI_YUKLE();
    exec();
}

void FIRMA_HESAPLARI::HESAPLARI_YUKLE()
{
    ListView1->clear();
    for (const firms::Account& account : firms::accountsOf(firmId_))
        ListView1->addRow({account.sahibi, account.banka, account.sube, account.no}, account.id);
    SUTUNLARI_SIGDIR(*ListView1);
}

void FIRMA_HESAPLARI::done(int result)
{
    QDialog::done(result);
    unloadForm<FIRMA_HESAPLARI>();
}

void FIRMA_HESAPLARI::editSelectedAccount()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    form<yeni_hesapTanimla>().YeniHesapTanimla(firmId_, true, ListView1->tag(row));
}

void FIRMA_HESAPLARI::addAccount()
{
    form<yeni_hesapTanimla>().YeniHesapTanimla(firmId_, false, QString());
}

void FIRMA_HESAPLARI::deleteSelectedAccount()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    const int answer = message_box::show(firms::deleteAccountQuestion(ListView1->text(row)),
                                         message_box::Icon::Question, message_box::Buttons::YesNo);
    if (answer != message_box::Yes)
        return;
    firms::removeAccount(ListView1->tag(row));
    HESAPLARI_YUKLE();
}
