#include "register/SifreDegis.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "definitions/Guarded.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/Twips.h"
#include "register/Guvenlik_Frm.h"
#include "register/ui/Controls.h"
#include "register/ui/Pictures.h"

namespace {

bool blankOnly(const QString& text)
{
    return text.trimmed().isEmpty();
}

void tell(const QString& text, QLineEdit* focus)
{
    message_box::show(text, message_box::Icon::Information);
    focus->setFocus();
}

}  // namespace

SifreDegis::SifreDegis(QWidget* parent) : EditingWindow(parent)
{
    setObjectName(QStringLiteral("SifreDegis"));
    setWindowTitle(QStringLiteral("YENİ ŞİFRE BELİRLEYİN"));
    setFixedSize(twips::size(6600, 3960));

    Image3 = controls::label(QStringLiteral("Image3"), {}, this, twips::rect(180, 120, 720, 720));
    Image3->setPixmap(pictures::padlock(Image3->size()));

    Label3 = controls::label(QStringLiteral("Label3"), QStringLiteral("YENİ ŞİFRE BELİRLEYİN..."), this,
                             twips::rect(1080, 240, 5280, 480));
    QFont heading = Label3->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Label3->setFont(heading);

    Frame1 = controls::panel(QStringLiteral("Frame1"), this);
    Frame1->setGeometry(twips::rect(180, 960, 6240, 1980));

    Label1 = controls::label(QStringLiteral("Label1"), QStringLiteral("Eski Şifre:"), Frame1, twips::rect(240, 240, 1680, 360));
    Text1 = passwordBox(QStringLiteral("Text1"), 210);
    Label2 = controls::label(QStringLiteral("Label2"), QStringLiteral("Yeni Şifre:"), Frame1, twips::rect(240, 810, 1680, 360));
    Text2 = passwordBox(QStringLiteral("Text2"), 780);
    Label4 = controls::label(QStringLiteral("Label4"), QStringLiteral("Şifre Tekrar:"), Frame1, twips::rect(240, 1380, 1680, 360));
    Text3 = passwordBox(QStringLiteral("Text3"), 1350);

    Button1 = controls::button(QStringLiteral("Button1"), QStringLiteral("&KAYDET"), this, twips::rect(2280, 3120, 1980, 540));
    Button5 = controls::button(QStringLiteral("Button5"), QStringLiteral("&VAZGEÇ"), this, twips::rect(4440, 3120, 1980, 540));

    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1_Click(); }); });
    connect(Button5, &QPushButton::clicked, this, &SifreDegis::reject);
    Text1->setFocus();
}

QLineEdit* SifreDegis::passwordBox(const QString& name, int top)
{
    QLineEdit* box = controls::passwordBox(name, Frame1, twips::rect(2040, top, 3960, 420));
    // The window sees every key before its boxes: a double quote never gets in.
    box->installEventFilter(this);
    return box;
}

bool SifreDegis::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QStringLiteral("\""))
        return true;
    return QDialog::eventFilter(watched, event);
}

void SifreDegis::Button1_Click()
{
    if (Guvenlik_Frm::Giris_Kontrol(Text1->text()) != 1) {
        tell(QStringLiteral("ESKİ ŞİFRENİZİ HATALI GİRDİNİZ!"), Text1);
        return;
    }
    if (blankOnly(Text2->text()) || blankOnly(Text3->text())) {
        tell(QStringLiteral("YENİ ŞİFRE GİRİNİZ"), Text2);
        return;
    }
    if (Text2->text() != Text3->text()) {
        tell(QStringLiteral("YENİ ŞİFRELER UYUŞMUYOR!"), Text2);
        return;
    }
    if (Guvenlik_Frm::Sifre_Degis(Text2->text(), Text2->text()) != 1)
        return;
    message_box::show(QStringLiteral("ŞİRENİZ DEĞİŞTİRİLDİ!"), message_box::Icon::Information);
    unloadForm<SifreDegis>();
}

void SifreDegis::reject()
{
    unloadForm<SifreDegis>();
}
