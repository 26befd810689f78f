#pragma once

#include <QDialog>

class QPushButton;

// "YENİ ÇEK KAYIT": asks whether the new cheque is received or issued and opens
// the cheque window for it. The main window shows it modally.
class cek_kayit_sec : public QDialog {
    Q_OBJECT
public:
    explicit cek_kayit_sec(QWidget* parent = nullptr);

    // Closing the window in any way unloads it.
    void done(int result) override;

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button4;

private:
    void buildControls();
    void newReceivedCheque();
    void newIssuedCheque();
};
