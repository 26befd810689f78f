#include "definitions/yeni_user.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Users.h"
#include "definitions/sistem_user.h"
#include "definitions/ui/Decorations.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/ui/WindowParts.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MainListReload.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"

yeni_user::yeni_user(QWidget* parent) : EditingWindow(parent)
{
    buildControls();
    // A user another copy deleted or changed meanwhile: the user list shows the users as
    // stored once the save finds so, and the editor keeps what was typed.
    connect(Button2, &QPushButton::clicked, this,
            [this] { guarded([this] { save(); }, [] { form<sistem_user>().reloadUsers(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void yeni_user::buildControls()
{
    using namespace window_parts;
    setObjectName(QStringLiteral("yeni_user"));
    setWindowTitle(QStringLiteral("YETKİLİ TANIMLAMA/DÜZELTME"));

    QLabel* Picture2 = band(QStringLiteral("Picture2"), this);
    QLabel* Picture1 = picture(QStringLiteral("Picture1"), decorations::persons(QSize(96, 72)), this);

    Label1 = new QLabel(QStringLiteral("YETKİLİ ADI:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text3 = nameBox(QStringLiteral("Text3"), this);
    Label1->setBuddy(Text3);

    Label2 = new QLabel(QStringLiteral("ŞİFRE:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = passwordBox(QStringLiteral("Text1"), this);
    Label2->setBuddy(Text1);

    Label3 = new QLabel(QStringLiteral("ŞİFRE TEKRAR:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text2 = passwordBox(QStringLiteral("Text2"), this);
    Label3->setBuddy(Text2);

    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("KAYDET"), this);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Text3, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Text1, 1, 1);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(Text2, 2, 1);
    fields->setColumnMinimumWidth(1, 220);

    auto* body = new QHBoxLayout;
    body->addWidget(Picture1, 0, Qt::AlignTop);
    body->addLayout(fields, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button4);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Picture2);
    window->addLayout(body);
    window->addLayout(buttons);
    setTabOrder(Text3->activeBox(), Text1);
    setTabOrder(Text1, Text2);
    Text3->setFocus();
}

void yeni_user::YETKILI_DUZENLE(bool Duzenle1, const QString& Userin_Id1, const QString& Userin_AD)
{
    if (Duzenle1)
        asRead_ = readForOpening<yeni_user>([&] { return users::confirmedAsRead(Userin_Id1, Userin_AD); });
    duzenle_ = Duzenle1;
    userId_ = Userin_Id1;
    Text3->setText(Userin_AD);
    modal_show::exec(*this);
}

void yeni_user::done(int result)
{
    QDialog::done(result);
    unloadForm<yeni_user>();
}

bool yeni_user::refusedInput()
{
    struct Refusal {
        users::InputProblem problem;
        const char16_t* message;
        bool emptiesPasswords;
    };
    static const Refusal refusals[] = {
        {users::InputProblem::NoName, u"GEÇERLİ BİR YETKİLİ ADI GİRİN", false},
        {users::InputProblem::ShortPassword, u"ŞİFRENİZ EN AZ 4 KARAKTER OLABİLİR.", true},
        {users::InputProblem::PasswordsDiffer, u"ŞİFRELER UYUŞMUYOR", true},
    };
    const users::InputProblem problem = users::checkInput(Text3->text(), Text1->text(), Text2->text());
    for (const Refusal& refusal : refusals) {
        if (refusal.problem != problem)
            continue;
        message_box::show(QString::fromUtf16(refusal.message), message_box::Icon::Critical);
        if (refusal.emptiesPasswords) {
            Text2->clear();
            Text1->clear();
            Text1->setFocus();
        } else {
            Text3->setFocus();
        }
        return true;
    }
    return false;
}

void yeni_user::save()
{
    if (refusedInput())
        return;
    // A name another user has is refused without a word. The user being edited
    // is left out: keeping one's own name while changing the password is no duplicate.
    if (users::nameTaken(Text3->text(), duzenle_ ? userId_ : QString()))
        return;
    if (duzenle_) {
        users::update(userId_, Text3->text(), Text1->text(), asRead_);
        main_list::reload();
    } else {
        users::add(Text3->text(), Text1->text());
    }
    accept();
    form<sistem_user>().reloadUsers();
}
