#include "tanimsecfrm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "Guarded.h"
#include "bankalar.h"
#include "ui/Forms.h"

tanimsecfrm::tanimsecfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tanimsecfrm"));
    setWindowTitle(QStringLiteral("TANIMLAMALAR"));
    new QVBoxLayout(this);

    QPushButton* Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("BANKALAR"));
    // The status and user lists are windows of their own that are not part of
    // the program yet; their buttons stay in place and open nothing until then.
    addButton(QStringLiteral("Button2"), QStringLiteral("ÇEK DURUMLARI"));
    addButton(QStringLiteral("Button3"), QStringLiteral("YETKİLİLER"));
    QPushButton* Button4 = addButton(QStringLiteral("Button4"), QStringLiteral("KAPAT"));

    connect(Button1, &QPushButton::clicked, this, [] { guarded([] { form<bankalar>().BANKALARI_YUKLE(true); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* tanimsecfrm::addButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setMinimumSize(220, 44);
    layout()->addWidget(button);
    return button;
}

void tanimsecfrm::done(int result)
{
    QDialog::done(result);
    unloadForm<tanimsecfrm>();
}
