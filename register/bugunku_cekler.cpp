#include "register/bugunku_cekler.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "definitions/Guarded.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/ImageButton.h"
#include "foundation/ui/Twips.h"
#include "register/core/ChequeList.h"
#include "register/ui/ChequeRows.h"
#include "register/ui/Controls.h"
#include "register/ui/Pictures.h"

bugunku_cekler::bugunku_cekler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bugunku_cekler"));
    setWindowTitle(QStringLiteral("3 GÜNLÜK ÇEKLER"));
    setFixedSize(twips::size(16200, 7200));

    Picture3 = controls::panel(QStringLiteral("Picture3"), this);
    Picture3->setGeometry(twips::rect(120, 120, 15960, 900));
    aicAlphaImage2 = controls::picture(QStringLiteral("aicAlphaImage2"), Picture3, twips::rect(14880, 60, 960, 780));
    aicAlphaImage2->setPicture(pictures::cheque(aicAlphaImage2->size()));

    Label1 = controls::label(QStringLiteral("Label1"), QStringLiteral("HAREKET YÖNÜ"), Picture3, twips::rect(180, 270, 1800, 360), true);
    Combo1 = controls::comboBox(QStringLiteral("Combo1"), Picture3, twips::rect(2040, 225, 3600, 450));
    Combo1->addItems({QStringLiteral("ALDIĞIMIZ ÇEKLER"), QStringLiteral("KESTİĞİMİZ ÇEKLER")});
    Combo1->setCurrentIndex(0);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(twips::rect(120, 1140, 15960, 5160));
    cheque_rows::addColumns(*ListView1);

    Label5 = controls::label(QStringLiteral("Label5"), QStringLiteral("İŞLEM SAYISI:"), this, twips::rect(180, 6555, 1500, 360), true);
    Label6 = controls::label(QStringLiteral("Label6"), QStringLiteral("0"), this, twips::rect(1740, 6555, 1500, 360));
    Label7 = controls::label(QStringLiteral("Label7"), QStringLiteral("TOPLAM TUTAR:"), this, twips::rect(3480, 6555, 1620, 360), true);
    Label8 = controls::label(QStringLiteral("Label8"), QStringLiteral("0,00 TL"), this, twips::rect(5160, 6555, 3000, 360));

    Button4 = controls::button(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this, twips::rect(14160, 6420, 1920, 600));

    // Choosing a direction, by hand or from code, refills the window for it.
    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this](int index) { guarded([this, index] { UC_GUNLUK_CEK_KONTROL(index, false); }); });
    connect(Button4, &QPushButton::clicked, this, &bugunku_cekler::reject);
}

int bugunku_cekler::UC_GUNLUK_CEK_KONTROL(int Cek_yonu, bool FormuGoster)
{
    ListView1->clear();
    cheque_list::Listing listing = cheque_list::dueWithinThreeDays(Cek_yonu, QDate::currentDate());
    cheque_rows::show(*ListView1, listing);
    const int listed = ListView1->rowCount();
    Label6->setText(listing.countText());
    Label8->setText(listing.totalText());
    if (FormuGoster)
        exec();
    return listed;
}

void bugunku_cekler::reject()
{
    unloadForm<bugunku_cekler>();
}
