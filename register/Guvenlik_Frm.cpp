#include "register/Guvenlik_Frm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "definitions/Guarded.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/Twips.h"
#include "register/cek_ana.h"
#include "register/core/LoginData.h"
#include "register/core/ProgramEnd.h"
#include "register/ui/Controls.h"

namespace {

bool blankOnly(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

Guvenlik_Frm::Guvenlik_Frm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Guvenlik_Frm"));
    setWindowTitle(QStringLiteral("GÜVENLİ GİRİŞ"));
    setFixedSize(twips::size(6300, 3300));

    Frame1 = controls::panel(QStringLiteral("Frame1"), this);
    Frame1->setGeometry(twips::rect(120, 120, 6060, 3060));

    Label1 = controls::label(QStringLiteral("Label1"), QStringLiteral("ŞİFRENİZ:"), Frame1, twips::rect(240, 420, 1300, 360), true);
    Text1 = controls::passwordBox(QStringLiteral("Text1"), Frame1, twips::rect(1560, 390, 4200, 420));
    Button1 = controls::button(QStringLiteral("Button1"), QStringLiteral("&Giriş Yap"), Frame1, twips::rect(1560, 1020, 2040, 540));
    Button2 = controls::button(QStringLiteral("Button2"), QStringLiteral("&Kapat -ESC-"), Frame1, twips::rect(3720, 1020, 2040, 540));
    Label3 = controls::label(QStringLiteral("Label3"), QStringLiteral("İLK GİRİŞ ŞİFRENİZ: 947"), Frame1,
                             twips::rect(240, 1860, 5580, 360), true);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = controls::label(QStringLiteral("Label4"), QStringLiteral("GİRİŞ YAPTIKTAN SONRA DEĞİŞTİREBİLİRSİNİZ"), Frame1,
                             twips::rect(240, 2280, 5580, 360));
    Label4->setAlignment(Qt::AlignCenter);

    setTabOrder(Text1, Button1);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1_Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [] { program_end::endProgram(); });

    // A missing or damaged user.mdb shows now, before any file is restored.
    login_data::checkPasswordFile();
    FirmaAdiniYukle();
}

int Guvenlik_Frm::Giris_Kontrol(const QString& Sifremiz)
{
    return login_data::passwordMatches(Sifremiz) ? 1 : 0;
}

int Guvenlik_Frm::Sifre_Degis(const QString& Sifremiz1, const QString& Sifremiz2)
{
    if (blankOnly(Sifremiz1) || blankOnly(Sifremiz2)) {
        message_box::show(QStringLiteral("ŞİFREYİ GİRİNİZ"), message_box::Icon::Information);
        return 0;
    }
    if (Sifremiz1 != Sifremiz2) {
        message_box::show(QStringLiteral("ŞİFRELER UYUŞMUYOR "), message_box::Icon::Information);
        return 0;
    }
    login_data::storePassword(Sifremiz1);
    return 1;
}

void Guvenlik_Frm::FirmaAdiniYukle()
{
    FIRMA = login_data::firmName();
    // The first touch of the main window creates it, with all its creation does.
    form<cek_ana>().Label9->setText(FIRMA);
}

void Guvenlik_Frm::Button1_Click()
{
    const QString typed = Text1->text();
    if (blankOnly(typed))
        return;
    if (Giris_Kontrol(typed) == 1) {
        unloadForm<Guvenlik_Frm>();
        cek_ana& main = form<cek_ana>();
        // The register shows even when the reminder meets a data error.
        guarded([&main] { main.askAboutDueCheques(); });
        main.show();
        return;
    }
    message_box::show(QStringLiteral("BAŞARISIZ GİRİŞ"), message_box::Icon::Critical);
    Text1->clear();
    Text1->setFocus();
}

void Guvenlik_Frm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Text1->setFocus();
}

// The close box ends the program as "&Kapat -ESC-" does; a successful login
// unloads the window without closing it.
void Guvenlik_Frm::closeEvent(QCloseEvent* event)
{
    event->accept();
    program_end::endProgram();
}
