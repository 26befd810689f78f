#include "register/cheques/cek_kayit_sec.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/ui/WindowParts.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/WindowButton.h"
#include "register/cheques/cek_aliyorum.h"

namespace {
constexpr qint16 kReceived = 0;
constexpr qint16 kIssued = 1;
}  // namespace

cek_kayit_sec::cek_kayit_sec(QWidget* parent) : QDialog(parent)
{
    buildControls();
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { newReceivedCheque(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { newIssuedCheque(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void cek_kayit_sec::buildControls()
{
    setObjectName(QStringLiteral("cek_kayit_sec"));
    setWindowTitle(QStringLiteral("YENİ ÇEK KAYIT"));
    Button1 = window_button::make(QStringLiteral("Button1"), QStringLiteral("YENİ ÇEK ALIYORUM"), this);
    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("YENİ ÇEK VERİYORUM"), this);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);
    auto* buttons = new QVBoxLayout(this);
    for (QPushButton* each : {Button1, Button2}) {
        each->setMinimumHeight(48);
        buttons->addWidget(each);
    }
    buttons->addSpacing(8);
    buttons->addWidget(Button4);
    setMinimumWidth(320);
}

void cek_kayit_sec::done(int result)
{
    QDialog::done(result);
    unloadForm<cek_kayit_sec>();
}

// The chooser goes first: it is gone while the cheque window is open.
void cek_kayit_sec::newReceivedCheque()
{
    done(Accepted);
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), kReceived);
}

// The chooser stays behind the cheque window and goes when that window has closed.
void cek_kayit_sec::newIssuedCheque()
{
    form<cek_aliyorum>().CEK_AL_FORM(false, QString(), kIssued);
    done(Accepted);
}
