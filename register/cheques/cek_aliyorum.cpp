#include "register/cheques/cek_aliyorum.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/bankalar.h"
#include "definitions/cek_durumlari.h"
#include "definitions/firms/Controls.h"
#include "definitions/guvenlikgecidi.h"
#include "definitions/sistem_user.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/ui/WindowParts.h"
#include "definitions/yeni_user.h"
#include "foundation/core/cache/BranchLearning.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/BranchCompletion.h"
#include "foundation/ui/DateBox.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"
#include "foundation/ui/WindowsColor.h"
#include "foundation/ui/WrappingLabel.h"
#include "register/cek_ana.h"
#include "register/cheques/cek_listesine_sec.h"
#include "register/core/ChequeRecord.h"

namespace {

const QString kReceivedCaption = QStringLiteral("ÇEK ALIYORUM");
const QString kIssuedCaption = QStringLiteral("ÇEK KESİYORUM");
constexpr int kConfirmed = 1;

Text* amountBox(QWidget* parent)
{
    auto* box = new Text({{QStringLiteral("MetinGirisTuru"), Text::Sayi},
                          {QStringLiteral("Hassasiyet"), 2},
                          {QStringLiteral("Alignment"), 1},
                          {QStringLiteral("MaxLength"), 13},
                          {QStringLiteral("Text"), QStringLiteral("0,00")},
                          {QStringLiteral("FontName"), QStringLiteral("Tahoma")},
                          {QStringLiteral("FontSize"), 9},
                          {QStringLiteral("FontBold"), true},
                          {QStringLiteral("CerceveRengi"), 0xFFC0C0},
                          {QStringLiteral("AktifArkaPlan"), 0xFFC0FF}},
                         parent);
    box->setObjectName(QStringLiteral("Text1"));
    box->setFixedHeight(26);
    return box;
}

// Selects every entry equal to `text` in turn, so the last equal one stays
// selected; with none equal, nothing is selected.
void selectEqualEntries(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(-1);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text)
            box->setCurrentIndex(i);
    }
}

}  // namespace

cek_aliyorum::cek_aliyorum(QWidget* parent) : EditingWindow(parent)
{
    buildControls();
    connectHandlers();
}

void cek_aliyorum::buildControls()
{
    setObjectName(QStringLiteral("cek_aliyorum"));
    setWindowTitle(kReceivedCaption);

    QFrame* Picture1 = buildInputPanel();
    auto* Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Picture1);
    window->addWidget(Line1);
    window->addWidget(buildButtonPanel());
    resize(700, 560);
}

QFrame* cek_aliyorum::buildInputPanel()
{
    using namespace firm_controls;
    QFrame* Picture1 = panel(QStringLiteral("Picture1"), this);

    tarihBox = new DateBox(Picture1);
    tarihBox->setObjectName(QStringLiteral("tarihBox"));
    tarihBox->setMinimumHeight(26);
    Text1 = amountBox(Picture1);
    Text2 = textBox(QStringLiteral("Text2"), 9, false, Picture1);
    Combo1 = comboBox(QStringLiteral("Combo1"), Picture1);
    Text3 = textBox(QStringLiteral("Text3"), 9, false, Picture1);
    Combo2 = comboBox(QStringLiteral("Combo2"), Picture1);
    Combo3 = comboBox(QStringLiteral("Combo3"), Picture1);
    new BranchCompletion(Combo3);
    Text4 = textBox(QStringLiteral("Text4"), 9, false, Picture1);
    Text5 = textBox(QStringLiteral("Text5"), 9, true, Picture1);
    Text5->setForeColor(windows_color::kWindowText);
    Combo4 = comboBox(QStringLiteral("Combo4"), Picture1);

    // The amount in words wraps within the window, however long the amount.
    Label9 = new WrappingLabel(QStringLiteral("SIFIR YTL SIFIR KURUŞ"), Picture1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setMinimumHeight(36);
    Label9->setStyleSheet(QStringLiteral("font-weight: bold; color: #a00000;"));

    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("HESAP SAHİBİNİ LİSTEDEN SEÇ"), Picture1);
    Button1 = window_button::make(QStringLiteral("Button1"), QStringLiteral("Şubeyi Sil"), Picture1);
    Button5 = window_button::make(QStringLiteral("Button5"), QStringLiteral("EKLE"), Picture1);
    // The side buttons share one column, as wide as the longest caption with room around it.
    const int sideWidth = Button3->sizeHint().width() + 24;
    for (QPushButton* side : {Button3, Button1, Button5})
        side->setMinimumWidth(sideWidth);

    // Each input row: its caption, its box, and the button that serves that box.
    struct Row {
        QLabel*& caption;
        const char* name;
        const char16_t* text;
        QWidget* box;
        QPushButton* side;
    };
    const Row rows[] = {
        {Label1, "Label1", u"Vade Tarihi:", tarihBox, nullptr},
        {Label2, "Label2", u"Çek Tutarı:", Text1, nullptr},
        {Label3, "Label3", u"Çek No:", Text2, nullptr},
        {Label4, "Label4", u"Çek Durumu:", Combo1, nullptr},
        {Label5, "Label5", u"HESAP SAHİBİ:", Text3, Button3},
        {Label6, "Label6", u"BANKA ADI:", Combo2, nullptr},
        {Label7, "Label7", u"ŞUBE ADI:", Combo3, Button1},
        {Label8, "Label8", u"HESAP NO:", Text4, nullptr},
        {Label11, "Label11", u"AÇIKLAMA:", Text5, nullptr},
    };
    auto* grid = new QGridLayout(Picture1);
    int line = 0;
    for (const Row& row : rows) {
        row.caption = label(QString::fromLatin1(row.name), QString::fromUtf16(row.text), Picture1);
        row.caption->setBuddy(row.box);
        grid->addWidget(row.caption, line, 0, row.box == Text5 ? Qt::AlignTop : Qt::Alignment());
        grid->addWidget(row.box, line, 1);
        if (row.side)
            grid->addWidget(row.side, line, 2);
        ++line;
    }
    grid->addWidget(Label9, line++, 1, 1, 2);
    Label10 = label(QStringLiteral("Label10"), QStringLiteral("İŞLEMİ YAPAN:"), Picture1);
    Label10->setBuddy(Combo4);
    grid->addWidget(Label10, line, 0);
    grid->addWidget(Combo4, line, 1);
    grid->addWidget(Button5, line, 2);
    grid->setColumnStretch(1, 1);
    return Picture1;
}

QFrame* cek_aliyorum::buildButtonPanel()
{
    return firm_controls::saveAndClosePanel(this, Button2, Button4);
}

void cek_aliyorum::connectHandlers()
{
    connect(Text1, &Text::Change, this, &cek_aliyorum::showAmountInWords);
    // A cheque another copy deleted or changed meanwhile, or a new cheque's person
    // another copy deleted: the main list and the person box show what is stored
    // once the save finds so, and the window keeps what was typed.
    connect(Button2, &QPushButton::clicked, this,
            [this] { guarded([this] { save(); }, [this] { reloadAfterStaleSave(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { deleteBranch(); }); });
    connect(Button3, &QPushButton::clicked, this,
            [] { guarded([] { form<cek_listesine_sec>().CeklistesineEkleForm(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { guarded([this] { addUser(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void cek_aliyorum::CEK_AL_FORM(const bool& Duzenle1, const QString& Cek_ID1, const qint16& Cek_yonu)
{
    std::optional<cheque_record::Opened> opened;
    if (Duzenle1)
        opened = readForOpening<cek_aliyorum>([&] { return cheque_record::open(Cek_ID1); });
    yon_ = Cek_yonu;
    if (Cek_yonu == 0)
        setWindowTitle(kReceivedCaption);
    else if (Cek_yonu == 1)
        setWindowTitle(kIssuedCaption);
    tarihBox->setDate(QDate::currentDate());
    fillCombos();
    duzenle_ = Duzenle1;
    cekId_ = Cek_ID1;
    if (opened) {
        asRead_ = opened->asRead;
        showCheque(opened->record);
    }
    modal_show::exec(*this);
}

void cek_aliyorum::fillCombos()
{
    form<cek_durumlari>().CEK_DURUMLARINI_COMBOYA_YUKLE(Combo1, false);
    form<bankalar>().BANKAYI_COMBOYA_YUKLE(Combo2, false);
    form<bankalar>().SUBELERI_COMBOYA_YUKLE(Combo3, false);
    form<sistem_user>().YETKILILERI_COMBOYA_YUKLE(Combo4, false);
}

void cek_aliyorum::showCheque(const cheque_record::Cheque& cheque)
{
    tarihBox->setValue(cheque.vade);
    const std::optional<qint64> cents = conversions::centsFromText(cheque.tutar);
    Text1->setText(cents ? conversions::amountText(*cents) : cheque.tutar);
    selectEqualEntries(Combo2, cheque.banka);
    // Set like typing, so the branch box completes it.
    Combo3->setEditText(cheque.sube);
    Text4->setText(cheque.hesapno);
    Text2->setText(cheque.no);
    Text5->setText(cheque.aciklama);
    selectEqualEntries(Combo1, cheque.durum);
    Text3->setText(cheque.sahibi);
    // Should no entry carry the stored name, the user who confirmed (by the stored id) is the one.
    int user = Combo4->findText(cheque.userAd, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (user < 0)
        user = Combo4->findText(cheque_record::userNameOf(cheque.userId), Qt::MatchExactly | Qt::MatchCaseSensitive);
    Combo4->setCurrentIndex(user);
    // The cheque stays with the user who recorded it and confirmed before this window opened.
    Combo4->setEnabled(false);
    Button5->hide();
}

void cek_aliyorum::done(int result)
{
    QDialog::done(result);
    unloadForm<cek_aliyorum>();
}

bool cek_aliyorum::checkInput()
{
    using cheque_record::Problem;
    const Problem problem = cheque_record::check({Text1->text(), Combo1->currentIndex() >= 0, Text3->text(),
                                                  Text4->text(), Combo2->currentIndex() >= 0,
                                                  Combo4->currentIndex() >= 0});
    if (problem == Problem::None)
        return true;
    const std::pair<Problem, QWidget*> focusOf[] = {{Problem::Amount, Text1},        {Problem::Status, Combo1},
                                                    {Problem::Holder, Text3},        {Problem::AccountNumber, Text4},
                                                    {Problem::Bank, Combo2},         {Problem::User, Combo4}};
    message_box::show(cheque_record::message(problem), message_box::Icon::Information);
    for (const auto& [which, box] : focusOf) {
        if (which == problem)
            box->setFocus();
    }
    return false;
}

cheque_record::Cheque cek_aliyorum::chequeOfBoxes() const
{
    return {QString::number(yon_),
            conversions::dateText(tarihBox->date()),
            Text1->text(),
            Text2->text(),
            Combo1->currentText(),
            Text3->text(),
            Combo2->currentText(),
            Combo3->currentText(),
            Text4->text(),
            Text5->text(),
            Combo4->currentText(),
            cheque_record::userIdAt(Combo4->currentIndex(), Combo4->currentText())};
}

void cek_aliyorum::save()
{
    // A due date typed that makes no date stops the save before anything is asked or written.
    if (!tarihBox->confirmDate())
        return;
    if (!checkInput())
        return;
    if (duzenle_) {
        // Its recording user confirmed before the window opened.
        cheque_record::update(cekId_, chequeOfBoxes(), asRead_);
    } else {
        guvenlikgecidi::GUVENLIK_GECITI(cheque_record::userIdAt(Combo4->currentIndex(), Combo4->currentText()));
        if (module_ana::GECIT_SONUCU != kConfirmed)
            return;
        cheque_record::insert(chequeOfBoxes());
    }

    // The cheque is stored. Should anything after this fail, the window closes all
    // the same: left open, a second KAYDET would record the same cheque twice.
    try {
        // Learning the branch reloads the branch cache as well.
        SUBEYI_KAYDET();
        reloadMainList();
    } catch (...) {
        done(Accepted);
        throw;
    }
    done(Accepted);
}

void cek_aliyorum::reloadMainList()
{
    if (formLoaded<cek_ana>())
        form<cek_ana>().CEKLERI_YUKLE();
}

void cek_aliyorum::reloadAfterStaleSave()
{
    reloadMainList();
    // A changed cheque keeps the person who recorded it; a new one is given a person of those stored now.
    if (!duzenle_) {
        module_ana::KULLANICILARI_YUKLE();
        form<sistem_user>().YETKILILERI_COMBOYA_YUKLE(Combo4, false);
    }
}

void cek_aliyorum::SUBEYI_KAYDET()
{
    module_ana::learnBranch(Combo3->currentText());
}

void cek_aliyorum::deleteBranch()
{
    cheque_record::removeBranch(Combo3->currentText());
    form<bankalar>().SUBELERI_COMBOYA_YUKLE(Combo3, false);
}

void cek_aliyorum::showAmountInWords()
{
    Label9->setText(database::TURKCE_BUYUK_HARF(Text1->SayisalMetinTAM + QStringLiteral(" TL ") +
                                                Text1->SayisalMetinVIRGUL + QStringLiteral(" YKR")));
}

void cek_aliyorum::addUser()
{
    modal_show::exec(form<yeni_user>());
    form<sistem_user>().YETKILILERI_COMBOYA_YUKLE(Combo4, false);
}
