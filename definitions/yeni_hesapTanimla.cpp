#include "definitions/yeni_hesapTanimla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/FIRMA_HESAPLARI.h"
#include "definitions/Guarded.h"
#include "definitions/bankalar.h"
#include "definitions/core/Firms.h"
#include "definitions/firma_list.h"
#include "definitions/firms/Controls.h"
#include "foundation/core/cache/BranchLearning.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/BranchCompletion.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"

yeni_hesapTanimla::yeni_hesapTanimla(QWidget* parent) : EditingWindow(parent)
{
    buildControls();
    connect(Check1, &QCheckBox::clicked, this, &yeni_hesapTanimla::holderIsFirmClicked);
    // An account or firm another copy deleted, or an account it changed, meanwhile: the
    // lists show what is stored once the save finds so, and the editor keeps what was typed.
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { save(); }, reloadLists); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void yeni_hesapTanimla::buildControls()
{
    setObjectName(QStringLiteral("yeni_hesapTanimla"));
    setWindowTitle(QStringLiteral("FİRMA İÇİN HESAP TANIMLAMA"));

    QFrame* Picture1 = firm_controls::panel(QStringLiteral("Picture1"), this);
    Check1 = new QCheckBox(QStringLiteral("Hesap Sahibi Firma Adınadır."), Picture1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Text3 = firm_controls::textBox(QStringLiteral("Text3"), 8.25, false, Picture1);
    Combo2 = firm_controls::comboBox(QStringLiteral("Combo2"), Picture1);
    Combo3 = firm_controls::comboBox(QStringLiteral("Combo3"), Picture1);
    new BranchCompletion(Combo3);
    Text4 = firm_controls::textBox(QStringLiteral("Text4"), 9, false, Picture1);

    auto* boxes = new QFormLayout(Picture1);
    boxes->addRow(Check1);
    boxes->addRow(firm_controls::label(QStringLiteral("Label1"), QStringLiteral("HESAP SAHİBİ:"), Picture1), Text3);
    boxes->addRow(firm_controls::label(QStringLiteral("Label2"), QStringLiteral("BANKA ADI:"), Picture1), Combo2);
    boxes->addRow(firm_controls::label(QStringLiteral("Label3"), QStringLiteral("ŞUBE ADI:"), Picture1), Combo3);
    boxes->addRow(firm_controls::label(QStringLiteral("Label4"), QStringLiteral("HESAP NO:"), Picture1), Text4);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Picture1);
    window->addWidget(firm_controls::saveAndClosePanel(this, Button2, Button4));
    resize(500, 280);
}

void yeni_hesapTanimla::YeniHesapTanimla(const QString& FirmaninID, bool Duzenle1, const QString& HeabinIDSI1)
{
    std::optional<database::Opened<firms::Account>> opened;
    if (Duzenle1)
        opened = readForOpening<yeni_hesapTanimla>([&] { return firms::openAccount(HeabinIDSI1); });
    edit_ = Duzenle1;
    accountId_ = HeabinIDSI1;
    form<bankalar>().BANKAYI_COMBOYA_YUKLE(Combo2, false);
    form<bankalar>().SUBELERI_COMBOYA_YUKLE(Combo3, false);
    firmId_ = FirmaninID;
    if (opened) {
        asRead_ = opened->asRead;
        showAccount(opened->record);
    }
    exec();
}

void yeni_hesapTanimla::showAccount(const firms::Account& account)
{
    Text3->setText(account.sahibi);
    // The stored bank name, if it is still a bank; nothing chosen otherwise.
    Combo2->setCurrentIndex(Combo2->findText(account.banka, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Set like typing, so the box completes it.
    Combo3->setEditText(account.sube);
    Text4->setText(account.no);
}

void yeni_hesapTanimla::holderIsFirmClicked(bool ticked)
{
    Text3->setText(ticked ? form<FIRMA_HESAPLARI>().Label1->text() : QString());
    Text3->setEnabled(!ticked);
}

void yeni_hesapTanimla::done(int result)
{
    QDialog::done(result);
    unloadForm<yeni_hesapTanimla>();
}

bool yeni_hesapTanimla::checkInput()
{
    const auto refuse = [](const QString& message, QWidget* box) {
        message_box::show(message, message_box::Icon::Information);
        box->setFocus();
        return false;
    };
    if (!firms::isValidName(Text3->text()))
        return refuse(QStringLiteral("HESAP SAHİBİ GİRİLMEDİ"), Text3);
    if (Combo2->currentIndex() < 0)
        return refuse(QStringLiteral("BANKA SEÇİLMEDİ"), Combo2);
    if (!firms::isValidName(Text4->text()))
        return refuse(QStringLiteral("HESAP NO GİRİLMEDİ"), Text4);
    return true;
}

void yeni_hesapTanimla::save()
{
    if (!checkInput())
        return;
    firms::saveAccount({QString(), firmId_, Text3->text(), Combo2->currentText(), Combo3->currentText(), Text4->text()},
                       edit_, accountId_, asRead_);
    SUBEYI_KAYDET();
    form<FIRMA_HESAPLARI>().HESAPLARI_YUKLE();
    done(Accepted);
}

void yeni_hesapTanimla::reloadLists()
{
    form<FIRMA_HESAPLARI>().HESAPLARI_YUKLE();
    if (formLoaded<firma_list>())
        form<firma_list>().FirmalariYukle();
}

void yeni_hesapTanimla::SUBEYI_KAYDET()
{
    module_ana::learnBranch(Combo3->currentText());
}
