/*
 * Runs the cheque statuses window. buildControls lays out an entry panel (name, colour swatch and
 * reminder box) beside the status list, and the constructor wires the buttons and list events
 * through guarded. CEK_DURUMLARINI_YUKLE reads every status into both the list and listed_, keyed
 * by id, which is also each row's tag; an edit looks up a row's status there and writes against
 * it. Every change ends in reloadStatuses, which refills the list and then the status cache. The
 * swatch and the double-click recolouring share the colour dialog's last colour, dialogColour_.
 */
#include "definitions/cek_durumlari.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "definitions/Guarded.h"
#include "definitions/core/Statuses.h"
#include "definitions/ui/ColourDialog.h"
#include "definitions/ui/ComboFill.h"
#include "definitions/ui/ModalShow.h"
#include "definitions/ui/WindowParts.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MainListReload.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowButton.h"
#include "foundation/ui/WindowsColor.h"

namespace {
// The button value mouseDown reports for switching a reminder; switchSelectedReminder ignores
// every other value.
constexpr int kRightButton = 2;
// Column index passed to subItem to read a row's reminder text, which switchedFlag turns into the
// new flag.
constexpr int kReminderColumn = 1;
}  // namespace

// The close button rejects, which ends in done and so unloads the window; the other actions run
// inside guarded.
cek_durumlari::cek_durumlari(QWidget* parent) : EditingWindow(parent)
{
    buildControls();
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { addStatus(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { deleteSelectedStatus(); }); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    // A status another copy deleted meanwhile goes from the list when a change finds it gone.
    const auto reload = [this] { reloadStatuses(); };
    connect(ListView1, &ListView::dblClick, this, [this, reload] { guarded([this] { changeSelectedColour(); }, reload); });
    // Every mouse press on the list reaches switchSelectedReminder with its button, and that
    // method drops every button but kRightButton.
    connect(ListView1, &ListView::mouseDown, this, [this, reload](int button, int, int, int) {
        guarded([this, button] { switchSelectedReminder(button); }, reload);
    });
}

void cek_durumlari::buildControls()
{
    using namespace window_parts;
    setObjectName(QStringLiteral("cek_durumlari"));
    setWindowTitle(QStringLiteral("ÇEK DURUMLARI"));

    auto* Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);

    Label1 = heading(QStringLiteral("Label1"), QStringLiteral("ÇEK DURUMU TANIMLA"), Picture1);
    Label2 = new QLabel(QStringLiteral("DURUM TANIMI"), Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = nameBox(QStringLiteral("Text1"), Picture1);
    Label2->setBuddy(Text1);

    Label3 = new QLabel(QStringLiteral("Durum Renk:"), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Picture2 = new QLabel(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFixedSize(48, 22);
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAutoFillBackground(true);
    Picture2->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so clicks on the swatch are caught in eventFilter.
    Picture2->installEventFilter(this);
    // Needs Picture2 to exist already; the swatch starts at 0, the same value swatchColour_ and
    // dialogColour_ start with.
    setSwatch(0);

    Check1 = new QCheckBox(QStringLiteral("Hatırlatmaya Tabii"), Picture1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Bu Çeltik İşaretlernirse Vadesi Gelen Bu Durumlu Çekler Hatırlatılır"));

    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("KAYDET"), Picture1);

    auto* colourLine = new QHBoxLayout;
    colourLine->addWidget(Label3);
    colourLine->addWidget(Picture2);
    colourLine->addStretch();

    auto* panel = new QVBoxLayout(Picture1);
    panel->addWidget(Label1);
    panel->addWidget(Label2);
    panel->addWidget(Text1);
    panel->addLayout(colourLine);
    panel->addWidget(Check1);
    panel->addWidget(Button2);

    auto* Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    Button3 = window_button::make(QStringLiteral("Button3"), QStringLiteral("SEÇİLİ DURUMU SİL"), this);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->addColumn(QStringLiteral("DURUM TANIMI"));
    ListView1->addColumn(QStringLiteral("HATIRLATMA"));
    ListView1->setMinimumSize(300, 260);

    Label4 = new QLabel(QStringLiteral("Rengini Değiştirmek İçin Çift Tıklatın..."), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(QStringLiteral("Hatırlatma Durumunu Değiştirmek için Sağ Tıklatın..."), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel* hint : {Label4, Label5})
        hint->setStyleSheet(QStringLiteral("color: #555555; font-style: italic;"));

    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(Picture1);
    left->addWidget(Line1);
    left->addWidget(Button3);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(ListView1, 1);
    right->addWidget(Label4);
    right->addWidget(Label5);
    right->addWidget(Button4, 0, Qt::AlignRight);

    auto* window = new QHBoxLayout(this);
    window->addLayout(left);
    window->addLayout(right, 1);
}

void cek_durumlari::CEK_DURUMLARINI_YUKLE(bool FormuGoster)
{
    // The list and listed_ are emptied together, so no row or entry survives from an earlier load.
    ListView1->clear();
    listed_.clear();
    const QList<statuses::Status> rows = statuses::load();
    ListView1->reserveRows(int(rows.size()));
    for (const statuses::Status& status : rows) {
        // The status id is both the hash key and the row's tag, which listedStatus and
        // deleteSelectedStatus read back.
        listed_.insert(status.id, status);
        // Only the name is drawn in the status's colour; the reminder column keeps the list's own.
        const int row = ListView1->addRow({status.ad, statuses::reminderText(status.hatirlatilsin)}, status.id);
        ListView1->setForeColor(row, status.colour);
    }
    SUTUNLARI_SIGDIR(*ListView1);
    if (FormuGoster)
        modal_show::exec(*this);
}

void cek_durumlari::CEK_DURUMLARINI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu)
{
    combo_fill::fill(Combosu, statuses::names(), Tumu);
}

void cek_durumlari::done(int result)
{
    // The base done runs first, so the dialog's result is set before unloadForm runs.
    QDialog::done(result);
    unloadForm<cek_durumlari>();
}

bool cek_durumlari::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the swatch opens the chooser and is consumed; every other
    // event goes on to QDialog.
    if (watched == Picture2 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        guarded([this] { chooseSwatchColour(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void cek_durumlari::setSwatch(quint32 colour)
{
    // addStatus stores swatchColour_, so it is set together with the colour shown.
    swatchColour_ = colour;
    QPalette palette = Picture2->palette();
    palette.setColor(QPalette::Window, windows_color::toQColor(colour));
    Picture2->setPalette(palette);
}

void cek_durumlari::chooseSwatchColour()
{
    // After a cancel the swatch takes what the dialog held before it opened.
    if (const std::optional<quint32> chosen = colour_dialog::choose(dialogColour_, this))
        dialogColour_ = *chosen;
    // Example: after a double-click on a status drawn in colour C is cancelled, dialogColour_
    // holds C, so opening the swatch and cancelling paints the swatch C.
    setSwatch(dialogColour_);
}

void cek_durumlari::addStatus()
{
    if (!statuses::isValidName(Text1->text())) {
        message_box::show(QStringLiteral("GEÇERLİ BİR DURUM TANIMI GİRİN"), message_box::Icon::Information);
        Text1->setFocus();
        return;
    }
    statuses::add(Text1->text(), swatchColour_, Check1->isChecked());
    reloadStatuses();
    // A save clears the name and the reminder box but not the swatch, so the next status starts
    // with the same colour.
    Text1->setText(QString());
    Check1->setChecked(false);
    Text1->setFocus();
}

void cek_durumlari::deleteSelectedStatus()
{
    const int row = ListView1->selectedRow();
    // Row 0 is taken as no selection, so nothing is asked or deleted.
    if (row == 0)
        return;
    if (message_box::show(statuses::deleteQuestion(ListView1->text(row)), message_box::Icon::Question,
                          message_box::Buttons::YesNo)
        != message_box::Yes)
        return;
    // The row's tag is the status id, so the stored status is removed by id and not by the shown
    // name.
    statuses::remove(ListView1->tag(row));
    reloadStatuses();
}

void cek_durumlari::changeSelectedColour()
{
    const int row = ListView1->selectedRow();
    if (row == 0)
        return;
    // The chooser opens on the row's drawn colour, which is the status colour from the last load.
    dialogColour_ = ListView1->foreColor(row);
    const std::optional<quint32> chosen = colour_dialog::choose(dialogColour_, this);
    // A cancelled chooser leaves the status as it was: nothing to write or reload.
    if (!chosen)
        return;
    dialogColour_ = *chosen;
    statuses::setColour(listedStatus(row), *chosen);
    reloadStatuses();
    // Only a colour change also reloads main_list; adding, deleting and reminder changes reload
    // just this list and the cache.
    main_list::reload();
}

void cek_durumlari::switchSelectedReminder(int button)
{
    const int row = ListView1->selectedRow();
    // Needs both a selected row and kRightButton; a press with any other button, or with no row
    // selected, changes nothing.
    if (row == 0 || button != kRightButton)
        return;
    statuses::setReminder(listedStatus(row), statuses::switchedFlag(ListView1->subItem(row, kReminderColumn)));
    reloadStatuses();
}

void cek_durumlari::reloadStatuses()
{
    // The list is refilled without showing the window again, and then module_ana's status cache
    // reloads.
    CEK_DURUMLARINI_YUKLE(false);
    module_ana::DURUMLARI_YUKLE();
}

statuses::Status& cek_durumlari::listedStatus(int row)
{
    // Every row is listed with its status; a row without one would name no record to change.
    return listed_[ListView1->tag(row)];
}
