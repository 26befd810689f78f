#pragma once

#include <QDialog>

class ImageButton;
class ListView;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// "3 GÜNLÜK ÇEKLER": the cheques of one direction due from today to three days
// from today whose status is flagged for reminding, with their count and total.
class bugunku_cekler : public QDialog {
    Q_OBJECT
public:
    explicit bugunku_cekler(QWidget* parent = nullptr);

    // Fills the window for direction Cek_yonu (0 received, 1 issued) and returns
    // the number of rows listed; with FormuGoster, then shows it modally.
    int UC_GUNLUK_CEK_KONTROL(int Cek_yonu, bool FormuGoster);

    QLabel* Label1;
    QComboBox* Combo1;
    ListView* ListView1;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* Button4;
    QFrame* Picture3;
    ImageButton* aicAlphaImage2;

    // "KAPAT" and the close box unload the window.
    void reject() override;
};
