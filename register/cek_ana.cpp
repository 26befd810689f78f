#include "register/cek_ana.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "definitions/Guarded.h"
#include "definitions/bankalar.h"
#include "definitions/firma_list.h"
#include "definitions/tanimsecfrm.h"
#include "definitions/ui/ModalShow.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/formats/Tarih_Saat_Ayarla.h"
#include "foundation/listview/LVSirala.h"
#include "foundation/listview/ListView.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/DateBox.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/ImageButton.h"
#include "foundation/ui/MainListReload.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/Twips.h"
#include "register/SifreDegis.h"
#include "register/UpgradeProgress.h"
#include "register/bugunku_cekler.h"
#include "register/cheques/ChequeActions.h"
#include "register/cheques/cek_kayit_sec.h"
#include "register/core/ChequeList.h"
#include "register/core/ChequeRecord.h"
#include "register/core/ProgramEnd.h"
#include "register/rates/Kurbigileri.h"
#include "register/statement/Statement.h"
#include "register/ui/ChequeRows.h"
#include "register/ui/Controls.h"
#include "register/ui/FoldedReload.h"
#include "register/ui/Pictures.h"

namespace {

const QString kMakerSite = QStringLiteral("https://www.yarmendo.com.tr");
const QString kFirmSite = QStringLiteral("https://www.ornekticaret.com.tr");

// The outer size less these is the list's size (the list follows the window).
constexpr int kListWidthMarginTwips = 200;
constexpr int kListHeightMarginTwips = 4500;
constexpr int kBottomBarHeightTwips = 960;
constexpr int kTopBarHeightTwips = 1680;
constexpr int kFilterBarHeightTwips = 1170;
constexpr int kDetailWidthTwips = 5400;
constexpr int kDetailHeightTwips = 6660;
constexpr int kDetailInnerHeightTwips = 6540;
constexpr int kLineBoxHeightTwips = 375;
constexpr int kDescriptionHeightTwips = 1920;
// Between the bars' controls and the window's edge.
constexpr int kEdgeMarginTwips = 150;
// Between the logos, and between them and the window's edge.
constexpr int kLogoGapTwips = 120;
// Between the detail panel and the list's edges, in pixels.
constexpr int kDetailInset = 4;

Text* textBox(const QString& name, QWidget* parent, const QRect& place)
{
    auto* created = new Text(parent);
    created->setObjectName(name);
    created->setMetinGirisTuru(0);
    created->setGeometry(place);
    return created;
}

// The sort kind of a column numbered from 1: the due date as a date, the amount
// as a number, the rest as text.
int sortKindOf(int column)
{
    switch (column) {
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

}  // namespace

cek_ana::cek_ana(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cek_ana"));
    setWindowTitle(QStringLiteral("Yarmendo - İşletme Doravist"));
    resize(twips::size(18000, 11400));
    buildTopBar();
    buildFilterBar();
    buildList();
    buildBottomBar();
    buildDetailPanel();
    placeBars();
    setMinimumSize(minimumWindowSize());
    reloads_ = new FoldedReload([this] { guarded([this] { CEKLERI_YUKLE(); }); }, this);
    reloads_->watch(tarihboX1);
    reloads_->watch(tarihboX2);
    connectHandlers();
    // The status and user windows rebuild this list after a change it shows.
    main_list::setReload([window = QPointer<cek_ana>(this)] {
        if (window)
            window->CEKLERI_YUKLE();
    });
    // The bank window, whenever it closes.
    main_list::setBankFilterRefill([window = QPointer<cek_ana>(this)] {
        if (window)
            guarded([&window] { window->refillBankFilter(); });
    });
    create();
}

void cek_ana::buildTopBar()
{
    Picture1 = controls::panel(QStringLiteral("Picture1"), this);
    struct Slot {
        QPushButton*& button;
        const char* name;
        const char* caption;
        int column;
        int row;
    };
    const Slot places[] = {
        {Button1, "Button1", "YENİ ÇEK KAYIT", 0, 0},         {Button5, "Button5", "ÇEK BİLGİ DÜZENLE", 1, 0},
        {Button2, "Button2", "SEÇİLİ ÇEKİ SİL", 2, 0},        {Button3, "Button3", "TANIMLAR", 3, 0},
        {Button4, "Button4", "KAPAT", 4, 0},                  {Button6, "Button6", "FİRMALAR ve HESAPLAR", 0, 1},
        {Button9, "Button9", "TCMB  KUR BİLGİLERİ", 1, 1},    {Button8, "Button8", "ŞİFREMİ DEĞİŞTİR", 2, 1},
        {Button7, "Button7", "YAZICI ÇIKTISI", 3, 1},
    };
    for (const Slot& place : places)
        place.button = controls::button(QString::fromUtf8(place.name), QString::fromUtf8(place.caption), Picture1,
                             twips::rect(120 + place.column * 2340, 120 + place.row * 750, 2250, 660));
    Button39 = controls::button(QStringLiteral("Button39"), QStringLiteral("Tümünü Seç"), Picture1,
                      twips::rect(120 + 4 * 2340, 870, 2250, 315));
    Button40 = controls::button(QStringLiteral("Button40"), QStringLiteral("Tümünü Bırak"), Picture1,
                      twips::rect(120 + 4 * 2340, 1215, 2250, 315));

    aicAlphaImage1 = controls::picture(QStringLiteral("aicAlphaImage1"), Picture1, twips::rect(11880, 240, 1200, 1200));
    aicAlphaImage1->setPicture(pictures::cheque(aicAlphaImage1->size()));
    Label9 = controls::label(QStringLiteral("Label9"), QStringLiteral("FİRMA BİLGİSİ"), Picture1, twips::rect(13200, 120, 4680, 1440));
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setWordWrap(true);
    QFont firm = Label9->font();
    firm.setBold(true);
    firm.setPointSizeF(firm.pointSizeF() * 1.6);
    Label9->setFont(firm);
}

void cek_ana::buildFilterBar()
{
    Picture2 = controls::panel(QStringLiteral("Picture2"), this);
    Label1 = controls::label(QStringLiteral("Label1"), QStringLiteral("HAREKET YÖNÜ"), Picture2, twips::rect(150, 120, 3000, 330), true);
    Combo1 = controls::comboBox(QStringLiteral("Combo1"), Picture2, twips::rect(150, 480, 3000, 390));
    Combo1->addItems({QStringLiteral("ALDIĞIMIZ ÇEKLER"), QStringLiteral("KESTİĞİMİZ ÇEKLER")});

    Label2 = controls::label(QStringLiteral("Label2"), QStringLiteral("Başlangıç Tarihi:"), Picture2, twips::rect(3450, 150, 1680, 330));
    tarihboX1 = new DateBox(Picture2);
    tarihboX1->setObjectName(QStringLiteral("tarihboX1"));
    tarihboX1->setGeometry(twips::rect(5160, 90, 1950, 390));
    Label3 = controls::label(QStringLiteral("Label3"), QStringLiteral("Bitiş Tarihi:"), Picture2, twips::rect(3450, 630, 1680, 330));
    tarihboX2 = new DateBox(Picture2);
    tarihboX2->setObjectName(QStringLiteral("tarihboX2"));
    tarihboX2->setGeometry(twips::rect(5160, 570, 1950, 390));

    Label4 = controls::label(QStringLiteral("Label4"), QStringLiteral("BANKA"), Picture2, twips::rect(7380, 120, 3600, 330), true);
    Combo2 = controls::comboBox(QStringLiteral("Combo2"), Picture2, twips::rect(7380, 480, 3600, 390));

    aicAlphaImage3 = controls::picture(QStringLiteral("aicAlphaImage3"), Picture2, twips::rect(11220, 420, 480, 480));
    aicAlphaImage3->setPicture(pictures::magnifier(aicAlphaImage3->size()));
    Text1 = textBox(QStringLiteral("Text1"), Picture2, twips::rect(11760, 480, 4500, 390));
    // A grey border, so the search box shows as a box on the bar.
    Text1->setCerceveRengi(0x00A0A0A0);
}

void cek_ana::buildList()
{
    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setCheckboxes(true);
    ListView1->setGeometry(twips::rect(30, 2880, 18000 - kListWidthMarginTwips, 11400 - kListHeightMarginTwips));
    cheque_rows::addColumns(*ListView1);
}

void cek_ana::buildBottomBar()
{
    Picture3 = controls::panel(QStringLiteral("Picture3"), this);
    Label5 = controls::label(QStringLiteral("Label5"), QStringLiteral("İşlem Sayısı:"), Picture3, twips::rect(150, 150, 1650, 330), true);
    Label6 = controls::label(QStringLiteral("Label6"), QStringLiteral("0"), Picture3, twips::rect(1830, 150, 2700, 330));
    Label7 = controls::label(QStringLiteral("Label7"), QStringLiteral("Toplam Tutar:"), Picture3, twips::rect(150, 510, 1650, 330), true);
    Label8 = controls::label(QStringLiteral("Label8"), QStringLiteral("0,00"), Picture3, twips::rect(1830, 510, 2700, 330));
    Label20 = controls::label(QStringLiteral("Label20"), QStringLiteral("Seçilen İşlem :"), Picture3, twips::rect(4800, 150, 1800, 330), true);
    Label10 = controls::label(QStringLiteral("Label10"), QStringLiteral("0"), Picture3, twips::rect(6630, 150, 2700, 330));
    Label22 = controls::label(QStringLiteral("Label22"), QStringLiteral("Seçilen Tutar:"), Picture3, twips::rect(4800, 510, 1800, 330), true);
    Label21 = controls::label(QStringLiteral("Label21"), QStringLiteral("0,00"), Picture3, twips::rect(6630, 510, 2700, 330));

    aicAlphaImage2 = controls::picture(QStringLiteral("aicAlphaImage2"), Picture3, twips::rect(9600, 120, 1080, 720));
    aicAlphaImage2->setPicture(pictures::cheque(aicAlphaImage2->size()));
    aicAlphaImage4 = controls::picture(QStringLiteral("aicAlphaImage4"), Picture3, twips::rect(0, 120, 2400, 720));
    aicAlphaImage4->setPicture(pictures::wordMark(QStringLiteral("YARMENDO"), QColor(30, 90, 160), aicAlphaImage4->size()));
    aicAlphaImage5 = controls::picture(QStringLiteral("aicAlphaImage5"), Picture3, twips::rect(0, 120, 2400, 720));
    aicAlphaImage5->setPicture(pictures::wordMark(QStringLiteral("FİRMAMIZ"), QColor(160, 70, 30), aicAlphaImage5->size()));
    for (ImageButton* link : {aicAlphaImage4, aicAlphaImage5})
        link->setCursor(Qt::PointingHandCursor);

    Picture4 = new QLabel(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void cek_ana::buildDetailPanel()
{
    Picture5 = controls::panel(QStringLiteral("Picture5"), this);
    Picture5->setAutoFillBackground(true);
    Picture5->resize(twips::size(kDetailWidthTwips, kDetailHeightTwips));
    Picture6 = new QFrame(Picture5);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setGeometry(twips::rect(60, 60, 4920, kDetailInnerHeightTwips));
    Button10 = controls::button(QStringLiteral("Button10"), QStringLiteral("X"), Picture5, twips::rect(5010, 60, 330, 330));

    struct Field {
        const char* caption;
        int height;
    };
    const Field fields[] = {{"Vade Tarihi:", 375}, {"Çek Tutarı:", 375}, {"Çek No:", 375},
                            {"Çek Durumu:", 375},  {"HESAP SAHİBİ:", 375}, {"BANKA ADI:", 375},
                            {"ŞUBE ADI:", 375},    {"HESAP NO:", 375},     {"AÇIKLAMA:", kDescriptionHeightTwips}};
    const char* names[] = {"tarihBox", "Text2", "Text3", "Text7", "Text4", "Text8", "Text9", "Text5", "Text6"};
    Text** boxes[] = {nullptr, &Text2, &Text3, &Text7, &Text4, &Text8, &Text9, &Text5, &Text6};
    int top = 120;
    for (int i = 0; i < 9; ++i) {
        controls::label(QStringLiteral("detailCaption%1").arg(i + 1), QString::fromUtf8(fields[i].caption), Picture6,
              twips::rect(90, top + 30, 1560, 330), true);
        const QRect place = twips::rect(1680, top, 3120, fields[i].height);
        if (i == 0) {
            tarihBox = new DateBox(Picture6);
            tarihBox->setObjectName(QString::fromUtf8(names[i]));
            tarihBox->setGeometry(place);
        } else {
            *boxes[i] = textBox(QString::fromUtf8(names[i]), Picture6, place);
        }
        top += fields[i].height + 180;
    }
    Text2->setMetinGirisTuru(1);
    Text2->setHassasiyet(2);
    Text2->setAlignment(1);
    Text2->setMaxLength(13);
    Text2->setText(QStringLiteral("0,00"));
    Text6->setKutuTuru(1);
    // The panel shows values only: nothing typed there is read back. Its values
    // stay in the ordinary colours, readable, though the boxes take no input.
    QPalette readable = Picture6->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    Picture6->setPalette(readable);
    Picture6->setEnabled(false);
    Picture5->hide();
}

void cek_ana::connectHandlers()
{
    const auto reload = [this] { askReload(false); };
    const auto reloadAfterPause = [this] { askReload(true); };
    connect(Combo1, &QComboBox::activated, this, reload);
    connect(Combo2, &QComboBox::activated, this, reload);
    connect(tarihboX1, &DateBox::dateChanged, this, reloadAfterPause);
    connect(tarihboX2, &DateBox::dateChanged, this, reloadAfterPause);
    connect(Text1, &Text::KeyDown, this, [this](int& keyCode, int&) { searchKeyDown(keyCode); });

    connect(Button1, &QPushButton::clicked, this, [] { guarded([] { modal_show::exec(form<cek_kayit_sec>()); }); });
    // A cheque another copy of the program deleted goes from the list when an action finds it gone.
    const auto rebuild = [this] { CEKLERI_YUKLE(); };
    connect(Button5, &QPushButton::clicked, this,
            [this, rebuild] { guarded([this] { cheque_actions::editSelected(*this); }, rebuild); });
    connect(ListView1, &ListView::dblClick, this,
            [this, rebuild] { guarded([this] { cheque_actions::editSelected(*this); }, rebuild); });
    connect(Button2, &QPushButton::clicked, this,
            [this, rebuild] { guarded([this] { cheque_actions::deleteSelected(*this); }, rebuild); });
    connect(Button3, &QPushButton::clicked, this, [] { guarded([] { form<tanimsecfrm>().exec(); }); });
    connect(Button4, &QPushButton::clicked, this, [] { program_end::endProgram(); });
    connect(Button6, &QPushButton::clicked, this, [] { guarded([] { form<firma_list>().FirmaFormunuAc(); }); });
    connect(Button9, &QPushButton::clicked, this, [] { guarded([] { Kurbigileri::showRates(); }); });
    connect(Button7, &QPushButton::clicked, this, [this] { guarded([this] { printStatement(); }); });
    connect(Button8, &QPushButton::clicked, this, [] { guarded([] { form<SifreDegis>().exec(); }); });
    connect(Button39, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(Button40, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(Button10, &QPushButton::clicked, Picture5, &QWidget::hide);

    connect(ListView1, &ListView::itemClick, this, [this](int row) { showDetails(row); });
    connect(ListView1, &ListView::itemCheck, this, [this](int) { SecilenleriTopla(); });
    connect(ListView1, &ListView::columnClick, this, [this](int column) { sortByColumn(column); });

    connect(aicAlphaImage4, &ImageButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(kMakerSite)); });
    connect(aicAlphaImage5, &ImageButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(kFirmSite)); });
}

// Runs while the window is still hidden, before the login window shows.
void cek_ana::create()
{
    Combo1->setCurrentIndex(0);
    CEKLERI_YUKLE();
    tarihboX1->setDate(QDate(2000, 1, 1));
    tarihboX2->setDate(QDate::currentDate());
    YUKLEME_IZNI = false;
    Tarih_Saat_Ayarla::TARIH_FORMATINI_AYARLA();
    {
        UpgradeProgress upgradeProgress;
        module_ana::VERITABANLARINI_KONTROL_ET(upgradeProgress.reporter());
    }
    form<bankalar>().BANKAYI_COMBOYA_YUKLE(Combo2, true);
    module_ana::SUBELERI_YUKLE();
    module_ana::KULLANICILARI_YUKLE();
    module_ana::DURUMLARI_YUKLE();
    // The one load before the first activation.
    YUKLEME_IZNI = true;
    CEKLERI_YUKLE();
    YUKLEME_IZNI = false;

    QFont drawing = Picture4->font();
    drawing.setBold(true);
    drawing.setItalic(true);
    drawing.setPointSize(30);
    Picture4->setFont(drawing);
    Picture4->setStyleSheet(QStringLiteral("color: #C0C0C0"));
}

void cek_ana::askAboutDueCheques()
{
    // Counted as the question is asked, not when this window was made: the login
    // may have waited overnight while other copies recorded or settled cheques.
    // The due-cheque window is filled hidden; it shows only on Yes.
    const int received = form<bugunku_cekler>().UC_GUNLUK_CEK_KONTROL(0, false);
    const int issued = form<bugunku_cekler>().UC_GUNLUK_CEK_KONTROL(1, false);
    if (issued <= 0 && received <= 0)
        return;
    const QString question = QStringLiteral("ÖNÜMÜZDEKİ 3 GÜN İÇİN BEKLEYEN ÇEKLER VAR.BU ÇEKLER ŞİMDİ GÖSTERİLSİN Mİ?") +
                             u'\r' + QStringLiteral("KESTİĞİMİZ ÇEKLER: ") + QString::number(issued) + u'\r' +
                             QStringLiteral("ALDIĞIMIZ ÇEKLER :") + QString::number(received);
    if (message_box::show(question, message_box::Icon::Information, message_box::Buttons::YesNo) ==
        message_box::Yes)
        form<bugunku_cekler>().UC_GUNLUK_CEK_KONTROL(0, true);
}

void cek_ana::refillBankFilter()
{
    const QString chosen = Combo2->currentIndex() > 0 ? Combo2->currentText() : QString();
    {
        // The same choice kept is no choice of the user's: it asks for no reload.
        const QSignalBlocker quiet(Combo2);
        form<bankalar>().BANKAYI_COMBOYA_YUKLE(Combo2, true);
        if (!chosen.isEmpty())
            Combo2->setCurrentIndex(qMax(0, Combo2->findText(chosen)));
    }
    // The chosen bank is deleted: the list follows the filter back to every bank.
    if (!chosen.isEmpty() && Combo2->currentIndex() == 0)
        askReload(false);
}

void cek_ana::askReload(bool afterPause)
{
    // Before the first activation a reload only empties the list: at once.
    if (!YUKLEME_IZNI) {
        guarded([this] { CEKLERI_YUKLE(); });
        return;
    }
    if (afterPause)
        reloads_->askAfterPause();
    else
        reloads_->askAtNextTurn();
}

void cek_ana::runPendingReload()
{
    reloads_->runPending();
}

void cek_ana::CEKLERI_YUKLE()
{
    reloads_->forget();  // this reload reads the filters as they stand now
    // The new rows go into the memory the old ones took.
    RowTable storage = ListView1->takeRows();
    // However the rebuild ends (the list filled, only emptied, or emptied by a
    // failed read), the panel shows no cheque the list does not hold.
    const auto panelFollowsList = qScopeGuard([this] { refreshDetails(); });
    // The ticks went with the rows: the ticked labels must not go on counting them.
    SecilenleriTopla();
    if (!YUKLEME_IZNI)
        return;
    // Emptied with the rows: a load that fails (the file busy, missing) must not
    // leave the count and total of rows no longer listed.
    const cheque_list::Listing nothingListed;
    Label6->setText(nothingListed.countText());
    Label8->setText(nothingListed.totalText());
    cheque_list::Filter filter;
    filter.direction = Combo1->currentIndex();
    filter.from = tarihboX1->date();
    filter.to = tarihboX2->date();
    filter.allBanks = Combo2->currentIndex() == 0;
    filter.bank = Combo2->currentText();
    filter.search = Text1->text();
    cheque_list::Listing listing = cheque_list::load(filter, std::move(storage));
    cheque_rows::show(*ListView1, listing);
    Label6->setText(listing.countText());
    Label8->setText(listing.totalText());
}

void cek_ana::SecilenleriTopla()
{
    QList<QString> ticked;
    for (int row = 1; row <= ListView1->rowCount(); ++row) {
        if (ListView1->isChecked(row))
            ticked.append(ListView1->subItem(row, 1));
    }
    const cheque_list::TickedTotal total = cheque_list::tickedTotal(ticked);
    Label21->setText(conversions::amountText(total.cents));
    Label10->setText(QString::number(total.count));
}

double cek_ana::CEKIN_DURUM_RENK(const QString& DURUM_ADI) const
{
    return cheque_list::statusColour(DURUM_ADI);
}

double cek_ana::CEKIN_DURUM_HATIRLATMA(const QString& DURUM_ADI) const
{
    return cheque_list::statusReminder(DURUM_ADI);
}

QString cek_ana::CEKIN_SAHIP_ID(const QString& CEK_IDSI, const bool& ID_SI_MI) const
{
    return cheque_record::owner(CEK_IDSI, ID_SI_MI);
}

void cek_ana::YEDEK_AL()
{
    // Only the program itself: the database files carry no password to hand over.
    const QString backup = program_folder::file(QStringLiteral("\\yedekle"));
    if (!QFileInfo(backup).isExecutable() || !QProcess::startDetached(backup, {}, program_folder::path()))
        message_box::show(QStringLiteral("YEDEKLEME ÜNİTESİNE ULAŞILAMIYOR.."), message_box::Icon::Information);
}

void cek_ana::searchKeyDown(int keyCode)
{
    if (keyCode != 13)
        return;
    Picture5->hide();
    guarded([this] { CEKLERI_YUKLE(); });
    Text1->setSelStart(0);
    Text1->setSelLength(int(Text1->text().size()));
}

// What the statement needs of this window: the filters, the four labels and the ticked rows.
void cek_ana::printStatement()
{
    runPendingReload();
    statement::MainWindowState state;
    state.direction = Combo1->currentText();
    state.bank = Combo2->currentText();
    state.firstDate = tarihboX1->date();
    state.lastDate = tarihboX2->date();
    state.listedCount = Label6->text();
    state.listedTotal = Label8->text();
    state.tickedCount = Label10->text();
    state.tickedTotal = Label21->text();
    statement::addTickedRows(state, *ListView1);
    statement::printStatement(state);
}

void cek_ana::tickAll(bool ticked)
{
    runPendingReload();
    if (ListView1->rowCount() == 0)
        return;
    for (int row = 1; row <= ListView1->rowCount(); ++row)
        ListView1->setChecked(row, ticked);
    // One recount over the whole list gives what a recount after every row would.
    SecilenleriTopla();
}

void cek_ana::showDetails(int row)
{
    detailChequeId_ = ListView1->tag(row);
    fillDetails(cellsOf(row));
    Picture5->show();
    Picture5->raise();
}

QStringList cek_ana::cellsOf(int row) const
{
    QStringList cells{ListView1->text(row)};
    for (int column = 1; column < cheque_list::ColumnCount; ++column)
        cells << ListView1->subItem(row, column);
    return cells;
}

int cek_ana::rowOfCheque(const QString& id) const
{
    for (int row = 1; row <= ListView1->rowCount(); ++row) {
        if (ListView1->tag(row) == id)
            return row;
    }
    return 0;
}

void cek_ana::fillDetails(const QStringList& cells)
{
    using namespace cheque_list;
    tarihBox->setValue(cells.value(Vade));
    // The recording user is not shown.
    const std::pair<Text*, Column> boxes[] = {{Text2, Tutar}, {Text8, Banka}, {Text9, Sube},  {Text5, HesapNo},
                                              {Text3, CekNo}, {Text7, Durum}, {Text4, Sahibi}, {Text6, Aciklama}};
    for (const auto& [box, column] : boxes)
        box->setText(cells.value(column));
}

// A cheque changed or deleted (here or by another copy of the program), or one
// the filters have just left out, must not stay on show: the panel belongs to
// a row of the list, and the rebuild has just read every row from the file.
void cek_ana::refreshDetails()
{
    if (Picture5->isHidden())
        return;
    const int row = rowOfCheque(detailChequeId_);
    if (row == 0) {
        Picture5->hide();
        return;
    }
    fillDetails(cellsOf(row));
}

void cek_ana::sortByColumn(int column)
{
    runPendingReload();
    ListView1->setSorted(false);
    SutunaGoreSirala(*ListView1, short(column), sortKindOf(column));
}

bool cek_ana::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        YUKLEME_IZNI = true;
    return QWidget::event(event);
}

void cek_ana::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBars();
}

// The bars span the window, the bottom bar keeps to the bottom and the detail
// panel to the list's right edge; the list itself follows the window's outer size.
void cek_ana::placeBars()
{
    const int width = this->width();
    Picture1->setGeometry(0, 0, width, twips::toPixels(kTopBarHeightTwips));
    Picture2->setGeometry(0, twips::toPixels(kTopBarHeightTwips), width, twips::toPixels(kFilterBarHeightTwips));
    Label9->resize(qMax(0, width - Label9->x() - twips::toPixels(120)), Label9->height());
    // A size that would come out negative (a window made very small) is left alone.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize outer = size() + frame.expandedTo(QSize(0, 0));
    const int listWidth = twips::toPixels(twips::fromPixels(outer.width()) - kListWidthMarginTwips);
    if (listWidth >= 0) {
        ListView1->resize(listWidth, ListView1->height());
        const int listHeight = twips::toPixels(twips::fromPixels(outer.height()) - kListHeightMarginTwips);
        if (listHeight >= 0)
            ListView1->resize(ListView1->width(), listHeight);
    }
    placeDetailPanel();

    // The bottom bar takes what the list leaves, never less than its own height.
    const int bottomHeight = twips::toPixels(kBottomBarHeightTwips);
    const int bottomTop = qMin(ListView1->geometry().bottom() + 4, height() - bottomHeight);
    Picture3->setGeometry(0, bottomTop, width, height() - bottomTop);
    const int logoTop = (Picture3->height() - aicAlphaImage4->height()) / 2;
    aicAlphaImage5->move(width - twips::toPixels(kLogoGapTwips) - aicAlphaImage5->width(), logoTop);
    aicAlphaImage4->move(aicAlphaImage5->x() - twips::toPixels(kLogoGapTwips) - aicAlphaImage4->width(), logoTop);
}

// The detail panel lies over the right end of the list and within it: on a short
// window its description box gives up height first, down to one line.
void cek_ana::placeDetailPanel()
{
    const int full = twips::toPixels(kDetailHeightTwips);
    const int shortest = twips::toPixels(kDetailHeightTwips - kDescriptionHeightTwips + kLineBoxHeightTwips);
    const int cut = full - qBound(shortest, ListView1->height() - 2 * kDetailInset, full);
    Picture5->resize(Picture5->width(), full - cut);
    Picture6->resize(Picture6->width(), twips::toPixels(kDetailInnerHeightTwips) - cut);
    Text6->resize(Text6->width(), twips::toPixels(kDescriptionHeightTwips) - cut);
    Picture5->move(ListView1->x() + ListView1->width() - Picture5->width() - kDetailInset, ListView1->y() + kDetailInset);
}

// The smallest size at which no part of the window lies over another: the search
// box whole at the end of the filter bar, the two logos right of the totals and
// their picture, and the detail panel, its description at its shortest, within
// the list (whose height is the outer height less a fixed margin; a frame only
// adds to it).
QSize cek_ana::minimumWindowSize() const
{
    const int filters = Text1->geometry().right() + 1 + twips::toPixels(kEdgeMarginTwips);
    const int logos = aicAlphaImage4->width() + aicAlphaImage5->width() + 3 * twips::toPixels(kLogoGapTwips);
    const int totals = aicAlphaImage2->geometry().right() + 1 + logos;
    const int panel = twips::toPixels(kDetailHeightTwips - kDescriptionHeightTwips + kLineBoxHeightTwips) + 2 * kDetailInset;
    return QSize(qMax(filters, totals), twips::toPixels(kListHeightMarginTwips) + panel);
}

void cek_ana::closeEvent(QCloseEvent* event)
{
    event->accept();
    program_end::endProgram();
}
