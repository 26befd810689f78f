#include "definitions/yenifirma_ekle.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Firms.h"
#include "definitions/firma_list.h"
#include "definitions/firms/Controls.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"

yenifirma_ekle::yenifirma_ekle(QWidget* parent) : EditingWindow(parent)
{
    buildControls();
    // A firm another copy deleted or changed meanwhile: the firm list shows the firms as
    // stored once the save finds so, and the editor keeps what was typed.
    connect(Button2, &QPushButton::clicked, this,
            [this] { guarded([this] { save(); }, [] { form<firma_list>().FirmalariYukle(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void yenifirma_ekle::buildControls()
{
    setObjectName(QStringLiteral("yenifirma_ekle"));
    setWindowTitle(QStringLiteral("FİRMA TANIMLA/GÜNCELLE"));

    QFrame* Picture1 = firm_controls::panel(QStringLiteral("Picture1"), this);
    Text2 = firm_controls::textBox(QStringLiteral("Text2"), 9, false, Picture1);
    Text3 = firm_controls::textBox(QStringLiteral("Text3"), 9, false, Picture1);
    Text4 = firm_controls::textBox(QStringLiteral("Text4"), 9, false, Picture1);
    Text5 = firm_controls::textBox(QStringLiteral("Text5"), 8.25, true, Picture1);
    auto* boxes = new QFormLayout(Picture1);
    boxes->addRow(firm_controls::label(QStringLiteral("Label1"), QStringLiteral("FİRMA ADI:"), Picture1), Text2);
    boxes->addRow(firm_controls::label(QStringLiteral("Label2"), QStringLiteral("TELEFON:"), Picture1), Text3);
    boxes->addRow(firm_controls::label(QStringLiteral("Label3"), QStringLiteral("FAX:"), Picture1), Text4);
    boxes->addRow(firm_controls::label(QStringLiteral("Label4"), QStringLiteral("ADRES:"), Picture1), Text5);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Picture1);
    window->addWidget(firm_controls::saveAndClosePanel(this, Button2, Button4));
    resize(480, 300);
}

void yenifirma_ekle::FirmaGuncelle(const QString& FirmaIDSI1, bool Duzenle1)
{
    firmId_ = FirmaIDSI1;
    edit_ = Duzenle1;
    if (Duzenle1) {
        const auto [firm, asRead] = readForOpening<yenifirma_ekle>([&] { return firms::open(FirmaIDSI1); });
        asRead_ = asRead;
        Text2->setText(firm.ad);
        Text3->setText(firm.tel);
        Text4->setText(firm.fax);
        Text5->setText(firm.adres);
    }
    exec();
}

void yenifirma_ekle::done(int result)
{
    QDialog::done(result);
    unloadForm<yenifirma_ekle>();
}

void yenifirma_ekle::save()
{
    if (!firms::isValidName(Text2->text())) {
        message_box::show(QStringLiteral("GEÇERLİ BİR FİRMA ADI GİRİN"), message_box::Icon::Information);
        Text2->setFocus();
        return;
    }
    firms::save({QString(), Text2->text(), Text3->text(), Text4->text(), Text5->text()}, edit_, firmId_, asRead_);
    done(Accepted);
    form<firma_list>().FirmalariYukle();
}
