#include "register/preview/baskionizle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "definitions/ui/WindowParts.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/WindowButton.h"
#include "register/preview/PageCanvas.h"
#include "register/preview/baskici.h"

baskionizle::baskionizle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("baskionizle"));
    setWindowTitle(QStringLiteral("BASKI ÖNİZLEME FORMU"));
    SAYFA_SAYISI = 0;

    canvas_ = new PageCanvas(this);
    canvas_->setObjectName(QStringLiteral("VP"));
    canvas_->setMinimumSize(560, 760);

    pageLabel_ = new QLabel(QStringLiteral("0/0"), this);
    pageLabel_->setObjectName(QStringLiteral("Label1"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setMinimumWidth(70);
    QFont bold = pageLabel_->font();
    bold.setBold(true);
    pageLabel_->setFont(bold);

    QPushButton* next = window_button::make(QStringLiteral("Button1"), {}, this);
    next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    next->setToolTip(QStringLiteral("Sonraki sayfa"));
    QPushButton* previous = window_button::make(QStringLiteral("Button2"), {}, this);
    previous->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    previous->setToolTip(QStringLiteral("Önceki sayfa"));
    QPushButton* print = window_button::make(QStringLiteral("Button3"), QStringLiteral("YAZDIR"), this);
    QPushButton* close = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);
    QPushButton* sample = window_button::make(QStringLiteral("Command1"), QStringLiteral("Command1"), this);

    connect(next, &QPushButton::clicked, this, &baskionizle::nextPage);
    connect(previous, &QPushButton::clicked, this, &baskionizle::previousPage);
    connect(print, &QPushButton::clicked, this, &baskionizle::printWithDialog);
    connect(close, &QPushButton::clicked, this, [] { unloadForm<baskionizle>(); });
    connect(sample, &QPushButton::clicked, this, &baskionizle::printSample);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous);
    buttons->addWidget(pageLabel_);
    buttons->addWidget(next);
    buttons->addStretch();
    buttons->addWidget(sample);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(canvas_, 1);
    layout->addLayout(buttons);
}

void baskionizle::nextPage()
{
    const int pages = SAYFA_SAYISI.toInt();
    if (pages == 0)
        return;
    int page = (AKTIF_SAYFAMIZ.toInt() + 1) % (pages + 1);
    if (page <= 0)
        page = 1;
    AKTIF_SAYFAMIZ = page;
    showActivePage();
}

void baskionizle::previousPage()
{
    const int pages = SAYFA_SAYISI.toInt();
    int page = (AKTIF_SAYFAMIZ.toInt() - 1) % (pages + 1);
    if (page <= 0)
        page = pages;
    AKTIF_SAYFAMIZ = page;
    showActivePage();
}

void baskionizle::showActivePage()
{
    canvas_->setCurrentPage(AKTIF_SAYFAMIZ.toInt());
    canvas_->refresh();
    pageLabel_->setText(AKTIF_SAYFAMIZ.toString() + u'/' + SAYFA_SAYISI.toString());
}

void baskionizle::printAll(QPrinter& printer)
{
    canvas_->printPages(printer, 1, canvas_->pageCount());
}

void baskionizle::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("YAZDIR"));
    if (dialog.exec() == QDialog::Accepted)
        printAll(printer);
}

void baskionizle::printSample()
{
    baskici::BaskiyaBasla(true);
    for (int i = 1; i <= 5; ++i) {
        double y = 500.0 * i;
        baskici::YaziYaz(50, y, QStringLiteral("Tahoma"), 8, true, false, 0,
                         QStringLiteral("DORAVIST BASKI ÖNİZLEME DENEME SATIRI %1").arg(i));
    }
    baskici::BaskiyiBitir();
}
