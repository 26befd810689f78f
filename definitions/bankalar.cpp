#include "definitions/bankalar.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Banks.h"
#include "definitions/ui/ComboFill.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/ui/WindowParts.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/BankLogo.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/ImageButton.h"
#include "foundation/ui/MainListReload.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"

namespace {
const QString kNoBankChosen = QStringLiteral("Banka Seçilmedi");
}  // namespace

bankalar::bankalar(QWidget* parent) : EditingWindow(parent)
{
    buildControls();
    // A new bank another copy took away before its logo was stored: the list shows the banks as stored.
    connect(Button2, &QPushButton::clicked, this,
            [this] { guarded([this] { addBank(); }, [this] { BANKALARI_YUKLE(false); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { deleteSelectedBank(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView1, &ListView::itemClick, this, [this](int row) { guarded([this, row] { showLogo(row); }); });
}

void bankalar::buildControls()
{
    using namespace window_parts;
    setObjectName(QStringLiteral("bankalar"));
    setWindowTitle(QStringLiteral("TANIMLI BANKALAR"));

    auto* Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);

    Label1 = heading(QStringLiteral("Label1"), QStringLiteral("YENİ BANKA TANIMLA"), Picture1);
    Label2 = new QLabel(QStringLiteral("BANKA  ADI"), Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = nameBox(QStringLiteral("Text1"), Picture1);
    Label2->setBuddy(Text1);
    Picture2 = picture(QStringLiteral("Picture2"), QPixmap::fromImage(bank_logo::userDefined()), Picture1);
    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("KAYDET"), Picture1);

    auto* panel = new QVBoxLayout(Picture1);
    panel->addWidget(Label1);
    panel->addWidget(Label2);
    panel->addWidget(Text1);
    panel->addWidget(Picture2, 0, Qt::AlignHCenter);
    panel->addWidget(Button2);

    auto* Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("font-weight: bold;"));

    aicAlphaImage1 = new ImageButton(this);
    aicAlphaImage1->setObjectName(QStringLiteral("aicAlphaImage1"));
    aicAlphaImage1->setFixedSize(bank_logo::kWidth, bank_logo::kHeight);
    aicAlphaImage1->setFocusPolicy(Qt::NoFocus);
    showNoBank();

    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("SEÇİLİ BANKAYI SİL"), this);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->addColumn(QStringLiteral("BANKA ADI"));
    ListView1->setMinimumWidth(260);

    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(Picture1);
    left->addWidget(Line1);
    left->addWidget(Label3);
    left->addWidget(aicAlphaImage1, 0, Qt::AlignHCenter);
    left->addWidget(Button3);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(ListView1);
    right->addWidget(Button4, 0, Qt::AlignRight);

    auto* window = new QHBoxLayout(this);
    window->addLayout(left);
    window->addLayout(right, 1);
}

void bankalar::BANKALARI_YUKLE(bool FormuGoster)
{
    ListView1->clear();
    const QList<banks::Bank> rows = banks::load();
    ListView1->reserveRows(int(rows.size()));
    for (const banks::Bank& bank : rows)
        ListView1->addRow({bank.ad}, banks::rowTag(bank));
    SUTUNLARI_SIGDIR(*ListView1);
    if (FormuGoster)
        modal_show::exec(*this);
}

void bankalar::BANKAYI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu)
{
    combo_fill::fill(Combosu, banks::bankNames(), Tumu);
}

void bankalar::SUBELERI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu)
{
    combo_fill::fill(Combosu, banks::branchNames(), Tumu);
}

void bankalar::done(int result)
{
    QDialog::done(result);
    unloadForm<bankalar>();
    // Banks added or deleted here, or by another copy while the window was open,
    // show in the main window's bank filter from now on.
    main_list::refillBankFilter();
}

void bankalar::addBank()
{
    if (!banks::isValidName(Text1->text())) {
        message_box::show(QStringLiteral("GEÇERLİ BİR BANKA ADI GİRİN"), message_box::Icon::Information);
        Text1->setFocus();
        return;
    }
    banks::add(Text1->text(), Picture2->pixmap().toImage());
    BANKALARI_YUKLE(false);
    Text1->setText(QString());
    Text1->setFocus();
}

void bankalar::deleteSelectedBank()
{
    const int row = ListView1->selectedRow();
    if (ListView1->rowCount() == 0 || row == 0)
        return;
    const banks::TagPieces pieces = banks::splitTag(ListView1->tag(row));
    if (!banks::isDeletable(pieces)) {
        message_box::show(QStringLiteral("SİSTEM TARAFINDAN YÜKLÜ BANKAYI SİLEMEZSİNİZ"),
                          message_box::Icon::Information);
        return;
    }
    const int answer = message_box::show(banks::deleteQuestion(ListView1->text(row)), message_box::Icon::Question,
                                         message_box::Buttons::YesNo);
    if (answer != message_box::Yes)
        return;
    banks::remove(pieces.id);
    // A bank no longer stored is not left on show.
    if (pieces.id == shownBankId_)
        showNoBank();
    BANKALARI_YUKLE(false);
}

void bankalar::showLogo(int row)
{
    Label3->setText(ListView1->text(row));
    shownBankId_ = banks::splitTag(ListView1->tag(row)).id;
    const QImage logo = banks::logo(shownBankId_);
    aicAlphaImage1->setPicture(logo.isNull() ? QPixmap() : QPixmap::fromImage(logo));
}

void bankalar::showNoBank()
{
    shownBankId_.clear();
    Label3->setText(kNoBankChosen);
    aicAlphaImage1->setPicture(QPixmap());
}
