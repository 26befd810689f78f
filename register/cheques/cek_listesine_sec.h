#pragma once

#include <QDialog>
#include <QString>

class ListView;
class QLabel;
class QPushButton;
class Text;

// "LİSTEDEN EKLE": takes a cheque's holder, bank, branch and account number from
// the accounts recorded for a firm. Lists the firms matching a search text; a
// click on a firm lists its accounts; choosing an account writes it into the
// cheque window and closes the picker.
class cek_listesine_sec : public QDialog {
    Q_OBJECT
public:
    explicit cek_listesine_sec(QWidget* parent = nullptr);

    // Fills the firm list, shows the picker modally and returns when it has closed.
    void CeklistesineEkleForm();

    // Closing the window in any way unloads it.
    void done(int result) override;

    QLabel* Label1;
    Text* Text1;
    ListView* ListView1;
    QLabel* Label2;
    QLabel* Label3;
    ListView* ListView2;
    QPushButton* Button1;
    QPushButton* Button3;
    QPushButton* Button4;

private:
    void buildControls();
    void FirmaListesiniDoldur();
    void HesapListesiniDoldur(const QString& firmaId);
    void chooseFirm(int row);
    // Opens the firm list; what was done there shows at once, the chosen firm
    // still chosen while it is listed.
    void registerFirms();
    void takeAccount();
    // Writes the account row into the cheque window, stopping at the first write
    // the cheque window refuses (no row, a bank its list lacks).
    void writeIntoChequeWindow(int row);

    QString chosenFirmId_;  // the firm whose accounts are listed; empty for none
};
