#pragma once

#include "callerid-test/core/TestSettings.h"

#include <QWidget>
#include <array>

class ApplicationEvents;
class Balloon;
class ClickableLabel;
class Mirvo;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSystemTrayIcon;
class QTableWidget;
class QTabWidget;
class QTimer;

// The main window "Cihaz Test": whether a device is connected, the six newest
// calls with their count, the signal level of four lines, a two-line note and
// error log, the connection guide and the question tab that leads to the
// device's service operation.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The connection guide windows its links open (made by the program block).
    struct GuideWindows {
        QDialog* Form2 = nullptr;
        QDialog* Form3 = nullptr;
        QDialog* Form6 = nullptr;
        QDialog* splnedir = nullptr;
        QDialog* ADSlbag = nullptr;
    };

    explicit TForm1(const QString& controlClassId = test_settings::controlClassId(), QWidget* parent = nullptr);

    void setGuideWindows(const GuideWindows& windows) { guide_ = windows; }

    // Calls counted since the start or the last reset of the list.
    int CagriSayaci = 0;

    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void Mirvo1CallerID(const QString& DeviceID, const QString& Line, const QString& PhoneNumber,
                        const QString& DateTime, const QString& OtherText);
    void Mirvo1SignalA(const QString& Level1, const QString& Level2, const QString& Level3,
                       const QString& Level4, const QString& Level5, const QString& Level6,
                       const QString& Level7, const QString& Level8);
    void ApplicationEvents1Exception(const QString& message);
    void Memo2Change();
    void Listeyisil1Click();
    void ki1Click();
    void N1Click();
    void Label21Click();
    void Label17Click();
    void Label11Click();
    void Label12Click();
    void Label14Click();
    void Edit1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The design of the window (Unit1Design.cpp).
    void createControls();
    QWidget* createTestTab();
    QWidget* createGuideTab();
    QWidget* createSettingsTab();
    QWidget* createQuestionTab();
    void createGrid();
    void createTimersMenuAndTray();
    void createControl(const QString& classId);

    Mirvo& control();
    void resetCalls();
    // Empty bars and "-" for every line: no device, or none reported yet.
    void showNoSignal();
    void setMemoText(const QString& text);
    void showBalloon(const QString& title, const QString& text);
    void showGuideWindow(QDialog* window);
    void placeOnScreen();

    ApplicationEvents* ApplicationEvents1 = nullptr;
    Mirvo* Mirvo1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QTableWidget* GridView1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* tempMemo = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    std::array<QProgressBar*, 4> ProgressBars{};
    std::array<QLabel*, 4> LevelLabels{};
    QLineEdit* Edit1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    Balloon* balloon_ = nullptr;
    GuideWindows guide_;
};
