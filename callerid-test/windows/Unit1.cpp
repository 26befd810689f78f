#include "callerid-test/windows/Unit1.h"

#include "callerid-test/control/MirvoRegistry.h"
#include "callerid-test/core/CallRules.h"
#include "callerid-test/windows/ApplicationEvents.h"
#include "callerid-test/windows/Balloon.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

const QString connectedText = QStringLiteral("Cihaz bağlı");
const QString waitingText = QStringLiteral("Bağlantı bekleniyor");
const QString unansweredText = QStringLiteral("??");

constexpr int balloonMilliseconds = 10'000;
constexpr int balloonTitleLimit = 63;
constexpr int balloonTextLimit = 255;

// A message's lines as one text, joined by a carriage return and a line feed.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList joined;
    for (const char* part : parts)
        joined << QString::fromUtf8(part);
    return joined.join(QStringLiteral("\r\n"));
}

const QString adslMessage = lines({
    "İnternet bağlantısı olan hat varsa, mutlaka ADSL splitter kullanılır.",
    "ADSL Splitter, modemle birlikte verilen bir \"cihazdır\".",
    "",
    "İnternet telefon hattı, caller ID cihazına doğrudan bağlanmaz.",
    "ADSL splitter \"telefon\" çıkışından cihaz girişine ve telefona bağlantı yapılır. ",
    "ADSL splitter, sadece internet bağlantısı olan hat için kullanılır.",
});

const QString firstHelpMessage = lines({
    "Caller ID cihazları, santralin gönderdiği arayan numara bilgisini, bilgisayara aktarır. ",
    "Kabloya bağlı telefon makinesi üzerinde numara görünmüyorsa cihaz da numarayı gösteremez.",
    " 444 1 444 nolu  Türk Telekom servisini aramak suretiyle telefon hattının numara gösterme özelliği açtırılabilir.",
});

const QString secondHelpMessage = lines({
    "Telefon kapalı ve zil çalmıyorsa, sinyal göstergeleri en fazla 0..2 civarında olmalıdır. ",
    "Daha yüksek ise sorun var demektir. İnternet hattında, ADSL Siplitter kullanılmamış  veya ters bağlı olabilir. ",
    "",
    "Zil çalarken veya konuşma esnasında göstergelerin daha fazla yükselmesi,",
    "telefon hattındaki elektriğin, cihaza ulaştığını gösterir. Normal bir durumdur.",
    "Fakat mutlaka, \"Caller ID sinyali var\" anlamına GELMEZ ",
});

// The platform's message dialog with one OK button. Qt breaks lines at "\n";
// the carriage returns of the texts would show as stray characters.
void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, QString(), shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Each line of the text stays one line on the screen: the box would
    // otherwise wrap anything wider than a narrow limit of its own.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int widest = 0;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        label->setMinimumWidth(widest + 8);
    }
    box.exec();
}

// The call signal. The X11 bell has no pitch or length of its own to set;
// where the machine has no sound it stays silent.
void Beep()
{
    QApplication::beep();
}

QTableWidgetItem* centredCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

TForm1::TForm1(const QString& controlClassId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Cihaz Test"));
    setWindowIcon(QIcon(QStringLiteral(":/callerid/test-icon.png")));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    createControls();
    createControl(controlClassId);
    Timer1->start();
    Timer2->start();
}

void TForm1::createControl(const QString& classId)
{
    // Without a control the window still opens: the error line says why, and
    // the poll keeps showing that no device is connected.
    ApplicationEvents1->guard([&] {
        Mirvo1 = mirvo_registry::create(classId, this);
        Mirvo1->setObjectName(QStringLiteral("Mirvo1"));
        connect(Mirvo1, &Mirvo::OnCallerID, this, &TForm1::Mirvo1CallerID);
        connect(Mirvo1, &Mirvo::OnSignalA, this, &TForm1::Mirvo1SignalA);
    });
}

Mirvo& TForm1::control()
{
    if (!Mirvo1)
        throw MirvoError(QStringLiteral("Caller ID denetimi yok"));
    return *Mirvo1;
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    CagriSayaci = 0;
    Label5->setText(QStringLiteral("0"));
    PageControl1->setCurrentWidget(TabSheet1);
    adjustSize();
    placeOnScreen();
    if (!Mirvo1)
        return;
    ApplicationEvents1->guard([this] {
        Mirvo1->SetProperty201(false);
        Mirvo1->Start();
    });
}

void TForm1::placeOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint centred = area.center() - rect().center();
    // On a screen smaller than the window its top left corner stays in sight.
    move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
}

void TForm1::Timer1Timer()
{
    ApplicationEvents1->guard([this] {
        const QString model = Mirvo1 ? Mirvo1->GetInfo(QStringLiteral("devicemodel")) : QString();
        if (!model.isEmpty()) {
            Label24->setText(QStringLiteral("Cihaz modeli: ") + model);
            Label25->setText(QStringLiteral("Seri no: ") + Mirvo1->GetInfo(QStringLiteral("serial")));
        } else {
            Label24->clear();
            Label25->clear();
        }
        if (Label9->text() == connectedText && model.isEmpty())
            resetCalls();
        // No device, no levels: the last ones a device reported would pass for
        // live, however soon after reporting them it went (before any poll saw it).
        if (model.isEmpty())
            showNoSignal();
        Label9->setText(model.isEmpty() ? waitingText : connectedText);
    });
}

void TForm1::Timer2Timer()
{
    Timer2->stop();
    raise();
    activateWindow();
}

void TForm1::Mirvo1CallerID(const QString& DeviceID, const QString& Line, const QString& PhoneNumber,
                            const QString& DateTime, const QString&)
{
    ApplicationEvents1->guard([&] {
        // Counted first: a counter that would run over leaves the grid untouched.
        const int count = call_rules::nextCallCount(CagriSayaci);
        if (GridView1->rowCount() > call_rules::keptCalls - 1)
            GridView1->removeRow(0);
        const int row = GridView1->rowCount();
        GridView1->insertRow(row);
        CagriSayaci = count;
        Label5->setText(QString::number(CagriSayaci));

        GridView1->setUpdatesEnabled(false);
        GridView1->setItem(row, 3, centredCell(Line));
        GridView1->setItem(row, 4, centredCell(PhoneNumber));
        GridView1->setItem(row, 0, centredCell(DateTime));
        GridView1->setItem(row, 1, centredCell(DeviceID));
        GridView1->setItem(row, 2, centredCell(QString::number(CagriSayaci)));
        GridView1->setUpdatesEnabled(true);

        Beep();
        showBalloon(QStringLiteral("Çağrı: ") + QString::number(CagriSayaci), PhoneNumber);
    });
}

void TForm1::Mirvo1SignalA(const QString& Level1, const QString& Level2, const QString& Level3,
                           const QString& Level4, const QString&, const QString&, const QString&,
                           const QString&)
{
    ApplicationEvents1->guard([&] {
        // All four are converted before any is shown: one bad text changes nothing.
        const std::array<int, 4> levels = call_rules::parseLevels({Level1, Level2, Level3, Level4});
        for (int line = 0; line < 4; ++line) {
            ProgressBars[line]->setValue(call_rules::barValue(levels[line]));
            LevelLabels[line]->setText(QString::number(levels[line]));
        }
    });
}

void TForm1::showBalloon(const QString& title, const QString& text)
{
    const QString shortTitle = title.left(balloonTitleLimit);
    const QString shortText = text.left(balloonTextLimit);
    if (QSystemTrayIcon::isSystemTrayAvailable() && TrayIcon1->isVisible())
        TrayIcon1->showMessage(shortTitle, shortText, QSystemTrayIcon::Information, balloonMilliseconds);
    else
        balloon_->showMessage(shortTitle, shortText, balloonMilliseconds);
}

void TForm1::ApplicationEvents1Exception(const QString& message)
{
    QStringList memo = call_rules::memoLines(Memo2->toPlainText());
    memo << call_rules::errorLine(message);
    setMemoText(call_rules::memoText(memo));
}

// Every change of the memo's text goes through here, so that Memo2Change
// follows each one (the memo is read-only: users change nothing in it).
void TForm1::setMemoText(const QString& text)
{
    Memo2->setPlainText(text);
    Memo2Change();
    Memo2->moveCursor(QTextCursor::End);
}

void TForm1::Memo2Change()
{
    const QStringList memo = call_rules::memoLines(Memo2->toPlainText());
    if (memo.size() <= call_rules::keptMemoLines)
        return;
    Memo2->setPlainText(call_rules::memoText(call_rules::newestLines(memo)));
}

void TForm1::resetCalls()
{
    GridView1->setRowCount(0);
    setMemoText(tempMemo->toPlainText());
    CagriSayaci = 0;
    Label5->setText(QStringLiteral("0"));
}

void TForm1::showNoSignal()
{
    for (int line = 0; line < 4; ++line) {
        ProgressBars[line]->setValue(0);
        LevelLabels[line]->setText(QStringLiteral("-"));
    }
}

void TForm1::Listeyisil1Click()
{
    resetCalls();
}

void TForm1::ki1Click()
{
    close();
}

void TForm1::N1Click()
{
    ApplicationEvents1->guard([this] { control().ServiceCommand(); });
}

void TForm1::showGuideWindow(QDialog* window)
{
    if (window)
        window->exec();
}

void TForm1::Label21Click()
{
    showGuideWindow(guide_.Form6);
}

void TForm1::Label17Click()
{
    showGuideWindow(guide_.Form2);
}

void TForm1::Label11Click()
{
    showGuideWindow(guide_.Form3);
}

void TForm1::Label12Click()
{
    showMessage(this, QMessageBox::Information, adslMessage);
    showGuideWindow(guide_.splnedir);
    showGuideWindow(guide_.ADSlbag);
}

void TForm1::Label14Click()
{
    showMessage(this, QMessageBox::Information, firstHelpMessage);
    showMessage(this, QMessageBox::Warning, secondHelpMessage);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::MouseButtonRelease)
        Edit1Click();
    return QWidget::eventFilter(watched, event);
}

void TForm1::Edit1Click()
{
    Edit1->selectAll();
}

void TForm1::BitBtn1Click()
{
    ApplicationEvents1->guard([this] {
        if (Edit1->text() == test_settings::serviceQuestion().accessCode) {
            control().Property201();  // read as the device expects before its service operation
            control().ServiceCommand();
        } else {
            Edit1->setText(unansweredText);
            PageControl1->setCurrentWidget(TabSheet1);
        }
    });
}

void TForm1::BitBtn2Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
}
