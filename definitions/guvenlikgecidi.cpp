#include "definitions/guvenlikgecidi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Users.h"
#include "definitions/ui/Decorations.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/ui/WindowParts.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/security/ProcessIsle.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"

namespace {
constexpr int kConfirmed = 1;
constexpr int kRefused = 2;
constexpr int kNotConfirmed = 3;
}  // namespace

guvenlikgecidi::guvenlikgecidi(QWidget* parent) : QDialog(parent)
{
    buildControls();
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { confirm(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { cancel(); });
}

void guvenlikgecidi::buildControls()
{
    using namespace window_parts;
    setObjectName(QStringLiteral("guvenlikgecidi"));
    setWindowTitle(QStringLiteral("GÜVENLİK GEÇİDİ"));

    QLabel* Picture2 = band(QStringLiteral("Picture2"), this);
    QLabel* Picture1 = picture(QStringLiteral("Picture1"), decorations::shield(QSize(64, 72)), this);

    Label3 = new QLabel(QStringLiteral("İŞLEMİ YAPABİLMENİZ İÇİN ŞİFREYİ BİLMENİZ GEREKMEKTEDİR."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1f5fa8;"));

    Label2 = new QLabel(QStringLiteral("ŞİFRE:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = passwordBox(QStringLiteral("Text1"), this);
    Label2->setBuddy(Text1);

    // Enter in the password box confirms; Escape closes the window like KAPAT.
    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("ONAYLA"), this);
    Button3->setDefault(true);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(Label3, 0, 0, 1, 2);
    fields->addWidget(Label1, 1, 0, 1, 2);
    fields->addWidget(Label2, 2, 0);
    fields->addWidget(Text1, 2, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(Picture1, 0, Qt::AlignTop);
    body->addLayout(fields, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Picture2);
    window->addLayout(body);
    window->addLayout(buttons);
    setMinimumWidth(440);
    Text1->setFocus();
}

void guvenlikgecidi::GUVENLIK_GECITI(const QString& User_idsi)
{
    // Set before anything can fail, so that no earlier confirmation is read as this one's.
    module_ana::GECIT_SONUCU = kNotConfirmed;
    // Users and passwords changed since the last load count at once.
    module_ana::KULLANICILARI_YUKLE();
    const std::optional<users::CachedUser> user = users::findCached(User_idsi);
    if (!user) {
        message_box::show(QStringLiteral("BU YETKİLİ BULUNAMADI.SİLİNMİŞ OLABİLİR"), message_box::Icon::Critical);
        return;
    }
    guvenlikgecidi& window = form<guvenlikgecidi>();
    window.Label1->setText(user->name);
    window.passwordCopy_ = user->passwordHash;
    modal_show::exec(window);
}

void guvenlikgecidi::confirm()
{
    if (ProcessIsle::SIFRE_DOGRULA(Text1->text(), passwordCopy_)) {
        module_ana::GECIT_SONUCU = kConfirmed;
        accept();
        return;
    }
    // A wrong password ends this confirmation: the window goes before the message.
    module_ana::GECIT_SONUCU = kRefused;
    reject();
    message_box::show(QStringLiteral("ŞİFRENİZ ONAYLANMADI"), message_box::Icon::Critical);
}

void guvenlikgecidi::cancel()
{
    module_ana::GECIT_SONUCU = kNotConfirmed;
    reject();
}

void guvenlikgecidi::done(int result)
{
    QDialog::done(result);
    unloadForm<guvenlikgecidi>();
}
