#include "definitions/sistem_user.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Users.h"
#include "definitions/guvenlikgecidi.h"
#include "definitions/ui/ComboFill.h"
#include "definitions/ui/Decorations.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/ui/WindowParts.h"
#include "definitions/yeni_user.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"

sistem_user::sistem_user(QWidget* parent) : QDialog(parent)
{
    buildControls();
    // A user another copy deleted goes from the list when the edit finds it gone.
    connect(Button1, &QPushButton::clicked, this,
            [this] { guarded([this] { editSelectedUser(); }, [this] { reloadUsers(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { addUser(); }); });
    // A user who got a cheque from another copy meanwhile stays, and the list shows them as stored.
    connect(Button3, &QPushButton::clicked, this,
            [this] { guarded([this] { deleteSelectedUser(); }, [this] { reloadUsers(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void sistem_user::buildControls()
{
    using namespace window_parts;
    setObjectName(QStringLiteral("sistem_user"));
    setWindowTitle(QStringLiteral("PROGRAM YETKİLİLERİ"));

    QLabel* Picture2 = band(QStringLiteral("Picture2"), this);
    QLabel* Picture1 = picture(QStringLiteral("Picture1"), decorations::persons(QSize(96, 72)), this);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->addColumn(QStringLiteral("YETKİLİ ADI"));
    ListView1->setMinimumSize(260, 240);

    Button1 = window_button::make(QStringLiteral("Button1"), QStringLiteral("BİLGİ DEĞİŞTİR"), this);
    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("YENİ YETKİLİ EKLE"), this);
    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("YETKİLİYİ SİL"), this);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Picture1, 0, Qt::AlignHCenter);
    for (QPushButton* action : {Button1, Button2, Button3}) {
        action->setMinimumWidth(170);
        buttons->addWidget(action);
    }
    buttons->addStretch();
    buttons->addWidget(Button4);

    auto* body = new QHBoxLayout;
    body->addWidget(ListView1, 1);
    body->addLayout(buttons);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Picture2);
    window->addLayout(body);
}

void sistem_user::YETKILILERI_YUKLE(bool FormuGoster)
{
    ListView1->clear();
    const QList<users::User> rows = users::load();
    ListView1->reserveRows(int(rows.size()));
    for (const users::User& user : rows)
        ListView1->addRow({user.ad}, user.id);
    SUTUNLARI_SIGDIR(*ListView1);
    if (FormuGoster)
        modal_show::exec(*this);
}

void sistem_user::YETKILILERI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu)
{
    combo_fill::fill(Combosu, users::names(), Tumu);
}

void sistem_user::done(int result)
{
    QDialog::done(result);
    unloadForm<sistem_user>();
}

void sistem_user::YETKILIYE_AIT_CEK_VARMI(const QString& userId, bool& varmi)
{
    varmi = users::hasCheques(userId);
}

void sistem_user::editSelectedUser()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    const QString id = ListView1->tag(row);
    const QString name = ListView1->text(row);
    // The user who is gone is said so, before a password is asked for nobody.
    users::requireStored(id);
    guvenlikgecidi::GUVENLIK_GECITI(id);
    if (module_ana::GECIT_SONUCU != 1)
        return;
    form<yeni_user>().YETKILI_DUZENLE(true, id, name);
}

void sistem_user::addUser()
{
    modal_show::exec(form<yeni_user>());
}

void sistem_user::deleteSelectedUser()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    const QString id = ListView1->tag(row);
    const QString name = ListView1->text(row);
    bool varmi = false;
    YETKILIYE_AIT_CEK_VARMI(id, varmi);
    if (varmi) {
        message_box::show(users::hasChequesMessage(), message_box::Icon::Critical);
        return;
    }
    guvenlikgecidi::GUVENLIK_GECITI(id);
    if (module_ana::GECIT_SONUCU != 1)
        return;
    if (message_box::show(users::deleteQuestion(name), message_box::Icon::Question, message_box::Buttons::YesNo)
        != message_box::Yes)
        return;
    users::remove(id);
    reloadUsers();
}

void sistem_user::reloadUsers()
{
    YETKILILERI_YUKLE(false);
    module_ana::KULLANICILARI_YUKLE();
}
