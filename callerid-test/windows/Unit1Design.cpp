// The design of the main window: its controls, their names, texts and looks.
// What the controls do is in Unit1.cpp.
#include "callerid-test/windows/Unit1.h"

#include "callerid-test/core/CallRules.h"
#include "callerid-test/windows/ApplicationEvents.h"
#include "callerid-test/windows/Balloon.h"
#include "callerid-test/windows/ClickableLabel.h"
#include "callerid-test/windows/ElidedLabel.h"
#include "callerid-test/windows/GuidePictures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The call grid's columns, left to right as they are shown. A cell is
// addressed by its column number, which is not its place on the screen.
struct GridColumn {
    int number;
    const char* header;
    int width;
};
constexpr GridColumn gridColumns[] = {
    {3, "Hat no.", 71},
    {4, "Arayan numara", 132},
    {0, "Saat", 99},
    {1, "Cihaz seri no.", 120},
    {2, "Çağrı sıra no", 104},
};
constexpr int gridLineHeight = 20;

const QString noteLine1 = QStringLiteral("Cihaz ile ilgili başka program çalışıyorsa lütfen sonlandırınız.");
const QString noteLine2 = QStringLiteral("Aynı anda, 1 uygulama cihaza  bağlantı sağlayabilir.");

template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFont narrowItalic(int pixels)
{
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPixelSize(pixels);
    font.setItalic(true);
    return font;
}

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    return named(new QLabel(text, parent), name);
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    return named(new QPushButton(text, parent), name);
}

// A link of the guide tab: blue Verdana with a hand cursor.
ClickableLabel* link(const QString& text, const char* name, QWidget* parent)
{
    auto* link = named(new ClickableLabel(text, parent), name);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    link->setFont(font);
    link->setStyleSheet(QStringLiteral("color: blue;"));
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

ClickableLabel* thumbnail(GuidePicture picture, const char* name, QWidget* parent)
{
    auto* image = named(new ClickableLabel(parent), name);
    image->setPixmap(guideThumbnail(picture));
    image->setFixedSize(96, 68);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

}  // namespace

void TForm1::createControls()
{
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(createTestTab(), "TabSheet1");
    TabSheet2 = named(createGuideTab(), "TabSheet2");
    TabSheet3 = named(createSettingsTab(), "TabSheet3");
    TabSheet4 = named(createQuestionTab(), "TabSheet4");
    PageControl1->addTab(TabSheet1, QStringLiteral("Test"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Bağlantı Kılavuzu !"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Ayar"));
    PageControl1->addTab(TabSheet4, QStringLiteral("?"));
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
    PageControl1->setCurrentWidget(TabSheet4);  // the design page; showing the window moves to "Test"

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PageControl1);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the window fits its contents

    createTimersMenuAndTray();
}

QWidget* TForm1::createTestTab()
{
    auto* tab = new QWidget;

    auto* state = named(new QGroupBox(QStringLiteral("     Cihaz Modeli - Bağlantı Durumu   "), tab), "GroupBox2");
    Label9 = label(QStringLiteral("--"), "Label9", state);
    // The device names its model and serial: a long one is cut rather than
    // widening the window past the screen.
    Label24 = named(new ElidedLabel(QStringLiteral("--"), state), "Label24");
    Label25 = named(new ElidedLabel(QStringLiteral("--"), state), "Label25");
    auto* Label22 = label(QStringLiteral("Çağrı sayısı : "), "Label22", state);
    Label5 = label(QStringLiteral("0"), "Label5", state);
    for (QLabel* big : {Label9, Label22, Label5})
        big->setFont(narrowItalic(24));
    for (QLabel* small : {Label24, Label25}) {
        small->setFont(narrowItalic(13));
        small->setMinimumWidth(220);
    }
    Label9->setMinimumWidth(260);
    auto* device = new QVBoxLayout;
    device->addWidget(Label9);
    device->addWidget(Label24);
    device->addWidget(Label25);
    auto* count = new QHBoxLayout;
    count->addWidget(Label22);
    count->addWidget(Label5);
    auto* stateLayout = new QHBoxLayout(state);
    stateLayout->addLayout(device, 1);  // the model and serial take the room the count leaves
    stateLayout->addLayout(count);

    createGrid();
    GridView1->setParent(tab);

    auto* signalBox = named(new QGroupBox(QStringLiteral("  Sinyaller   "), tab), "tek");
    auto* signalLayout = new QGridLayout(signalBox);
    const char* lineNames[] = {"Label6", "Label7", "Label8", "Label15"};
    const char* barNames[] = {"ProgressBar1", "ProgressBar2", "ProgressBar3", "ProgressBar4"};
    const char* levelNames[] = {"Label1", "Label2", "Label3", "Label4"};
    for (int line = 0; line < 4; ++line) {
        auto* bar = named(new QProgressBar(signalBox), barNames[line]);
        bar->setRange(0, call_rules::levelMaximum);
        bar->setTextVisible(false);
        bar->setFixedSize(170, 14);
        ProgressBars[line] = bar;
        LevelLabels[line] = label(QString(), levelNames[line], signalBox);
        LevelLabels[line]->setMinimumWidth(28);
        signalLayout->addWidget(label(QStringLiteral("Telefon %1").arg(line + 1), lineNames[line], signalBox), line, 0);
        signalLayout->addWidget(bar, line, 1);
        signalLayout->addWidget(LevelLabels[line], line, 2);
    }
    showNoSignal();

    Memo2 = named(new QPlainTextEdit(tab), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(11);
    Memo2->setFont(verdana);
    // The memo takes the width the grid leaves beside the signal bars.
    Memo2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Memo2->setPlainText(call_rules::memoText({noteLine1, noteLine2, QString()}));

    tempMemo = named(new QPlainTextEdit(tab), "tempMemo");
    tempMemo->setPlainText(call_rules::memoText({noteLine1, noteLine2}));
    tempMemo->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(signalBox);
    bottom->addWidget(Memo2, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(state);
    layout->addWidget(GridView1);
    layout->addLayout(bottom);
    return tab;
}

void TForm1::createGrid()
{
    GridView1 = named(new QTableWidget(0, int(std::size(gridColumns))), "GridView1");
    QHeaderView* header = GridView1->horizontalHeader();
    int width = 0;
    for (int place = 0; place < int(std::size(gridColumns)); ++place) {
        const GridColumn& column = gridColumns[place];
        GridView1->setHorizontalHeaderItem(column.number, new QTableWidgetItem(QString::fromUtf8(column.header)));
        GridView1->setColumnWidth(column.number, column.width);
        header->moveSection(header->visualIndex(column.number), place);
        width += column.width;
    }
    QFont cells = GridView1->font();
    cells.setPixelSize(11);
    GridView1->setFont(cells);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setFixedHeight(gridLineHeight);
    header->setHighlightSections(false);
    QHeaderView* rows = GridView1->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(gridLineHeight);
    rows->setDefaultSectionSize(gridLineHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    GridView1->setShowGrid(true);
    GridView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView1->setSelectionMode(QAbstractItemView::SingleSelection);
    GridView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridView1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * GridView1->frameWidth();
    GridView1->setFixedSize(width + frame, gridLineHeight * (call_rules::keptCalls + 1) + frame);
}

QWidget* TForm1::createGuideTab()
{
    auto* tab = new QWidget;
    auto* topics = new QGroupBox(QStringLiteral("  Yardım Konuları  "), tab);
    auto* grid = new QGridLayout(topics);
    grid->setVerticalSpacing(4);

    struct GuideLink {
        const char* text;
        const char* name;
        const char* imageName;
        GuidePicture picture;
        void (TForm1::*onLink)();
    };
    const GuideLink links[] = {
        {"Tek hatlı Cihaz Bağlantısı böyle yapılır >", "Label21", "Image2", GuidePicture::SingleLineDevice, &TForm1::Label21Click},
        {"2 hatlı Cihaz Bağlantısı böyle yapılır >", "Label17", "Image1", GuidePicture::SingleLineDevice, &TForm1::Label17Click},
        {"4 hatlı Cihaz Bağlantısı böyle yapılır >", "Label16", "Image3", GuidePicture::SingleLineDevice, &TForm1::Label11Click},
        {"İnternet hattı, cihaza böyle bağlanır >", "Label12", "Image4", GuidePicture::SplitterExplained, &TForm1::Label12Click},
    };
    int row = 0;
    for (const GuideLink& entry : links) {
        auto* text = link(QString::fromUtf8(entry.text), entry.name, topics);
        auto* image = thumbnail(entry.picture, entry.imageName, topics);
        connect(text, &ClickableLabel::clicked, this, entry.onLink);
        connect(image, &ClickableLabel::clicked, this, entry.onLink);
        grid->addWidget(text, row, 0);
        grid->addWidget(image, row, 1);
        ++row;
    }
    auto* Label19 = link(QStringLiteral("Önemli açıklamalar"), "Label19", topics);
    QFont underlined = Label19->font();
    underlined.setUnderline(true);
    Label19->setFont(underlined);
    connect(Label19, &ClickableLabel::clicked, this, &TForm1::Label14Click);
    grid->addWidget(Label19, row, 0);

    auto* BitBtn3 = button(QStringLiteral("Tamam"), "BitBtn3", tab);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(topics);
    layout->addWidget(BitBtn3, 0, Qt::AlignRight);
    layout->addStretch();
    return tab;
}

QWidget* TForm1::createSettingsTab()
{
    auto* tab = new QWidget;
    auto* BitBtn2 = button(QStringLiteral("Tamam"), "BitBtn2", tab);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Ayarlar otomatiktir. "), tab));
    layout->addWidget(BitBtn2, 0, Qt::AlignLeft);
    layout->addStretch();
    return tab;
}

QWidget* TForm1::createQuestionTab()
{
    auto* tab = new QWidget;
    const test_settings::ServiceQuestion question = test_settings::serviceQuestion();
    auto* Label11 = label(QStringLiteral("Soru : "), "Label11", tab);
    auto* Label14 = label(question.base, "Label14", tab);
    auto* Label18 = label(question.exponent, "Label18", tab);
    auto* Label20 = label(QStringLiteral("="), "Label20", tab);
    QFont large = Label14->font();
    large.setPixelSize(40);
    Label14->setFont(large);
    Label20->setFont(large);
    QFont small = Label18->font();
    small.setPixelSize(16);
    Label18->setFont(small);
    Edit1 = named(new QLineEdit(QStringLiteral("??"), tab), "Edit1");
    Edit1->setFixedWidth(48);
    Edit1->setFont(large);
    Edit1->installEventFilter(this);
    auto* BitBtn1 = button(QStringLiteral("Tamam"), "BitBtn1", tab);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    auto* row = new QHBoxLayout;
    row->addWidget(Label11);
    row->addWidget(Label14);
    row->addWidget(Label18, 0, Qt::AlignTop);  // the exponent stands raised
    row->addWidget(Label20);
    row->addWidget(Edit1);
    row->addWidget(BitBtn1);
    row->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch(2);
    return tab;
}

void TForm1::createTimersMenuAndTray()
{
    ApplicationEvents1 = named(new ApplicationEvents(this), "ApplicationEvents1");
    connect(ApplicationEvents1, &ApplicationEvents::OnException, this, &TForm1::ApplicationEvents1Exception);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(50);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    QAction* clearList = PopupMenu1->addAction(QStringLiteral("Listeyi sil"), this, &TForm1::Listeyisil1Click);
    clearList->setObjectName(QStringLiteral("Listeyisil1"));
    QAction* quit = PopupMenu1->addAction(QStringLiteral("Çıkış"), this, &TForm1::ki1Click);
    quit->setObjectName(QStringLiteral("ki1"));
    for (QLabel* owner : {Label9, Label24, Label25}) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, owner](const QPoint& at) { PopupMenu1->popup(owner->mapToGlobal(at)); });
    }

    TrayIcon1 = named(new QSystemTrayIcon(windowIcon(), this), "TrayIcon1");
    TrayIcon1->setToolTip(test_settings::applicationTitle());
    TrayIcon1->setContextMenu(PopupMenu1);
    TrayIcon1->show();
    balloon_ = new Balloon(this);
}
