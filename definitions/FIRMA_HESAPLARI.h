#pragma once

#include <QDialog>
#include <QString>

class ListView;
class QLabel;
class QPushButton;

// "FİRMAYA AİT HESAPLAR": the bank accounts of one firm, added, edited and deleted here.
class FIRMA_HESAPLARI : public QDialog {
    Q_OBJECT
public:
    explicit FIRMA_HESAPLARI(QWidget* parent = nullptr);

    // Keeps the firm, shows its name, fills the list, then shows the window
    // modally and returns when it closes.
    void FIRMA_HESAPLARI_FORMU(const QString& Firm_id, const QString& FirmaAd);
    // Refills the list with the kept firm's accounts, by holder. (A member cannot
    // bear its class's name in C++, so the loader carries this one.)
    void HESAPLARI_YUKLE();

    // Closing the window in any way unloads it.
    void done(int result) override;

    // The firm's name; the account editor copies it into the holder box.
    QLabel* Label1;

private:
    void buildControls();
    void editSelectedAccount();
    void addAccount();
    void deleteSelectedAccount();

    QString firmId_;

    ListView* ListView1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
};
