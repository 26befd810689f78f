#include "definitions/tanimsecfrm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/bankalar.h"
#include "definitions/cek_durumlari.h"
#include "definitions/sistem_user.h"
#include "definitions/ui/WindowParts.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/WindowButton.h"

tanimsecfrm::tanimsecfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tanimsecfrm"));
    setWindowTitle(QStringLiteral("TANIMLAMALAR"));
    new QVBoxLayout(this);

    QPushButton* Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("BANKALAR"));
    QPushButton* Button2 = addButton(QStringLiteral("Button2"), QStringLiteral("ÇEK DURUMLARI"));
    QPushButton* Button3 = addButton(QStringLiteral("Button3"), QStringLiteral("YETKİLİLER"));
    QPushButton* Button4 = addButton(QStringLiteral("Button4"), QStringLiteral("KAPAT"));

    connect(Button1, &QPushButton::clicked, this, [] { guarded([] { form<bankalar>().BANKALARI_YUKLE(true); }); });
    connect(Button2, &QPushButton::clicked, this,
            [] { guarded([] { form<cek_durumlari>().CEK_DURUMLARINI_YUKLE(true); }); });
    connect(Button3, &QPushButton::clicked, this, [] { guarded([] { form<sistem_user>().YETKILILERI_YUKLE(true); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* tanimsecfrm::addButton(const QString& name, const QString& caption)
{
    QPushButton* button = window_button::make(name, caption, this);
    button->setMinimumSize(220, 44);
    layout()->addWidget(button);
    return button;
}

void tanimsecfrm::done(int result)
{
    QDialog::done(result);
    unloadForm<tanimsecfrm>();
}
