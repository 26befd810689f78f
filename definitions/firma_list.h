#pragma once

#include <QDialog>

class ListView;
class QPushButton;

// "FİRMA LİSTESİ": the firms the business deals with. From here a firm is added,
// edited, deleted with its accounts, and its bank accounts are opened.
class firma_list : public QDialog {
    Q_OBJECT
public:
    explicit firma_list(QWidget* parent = nullptr);

    // Fills the list, then shows the window modally and returns when it closes.
    void FirmaFormunuAc();
    // Refills the list from FIRMALAR in name order.
    void FirmalariYukle();

    // Closing the window in any way unloads it.
    void done(int result) override;

private:
    void buildControls();
    void editSelectedFirm();
    void addFirm();
    void deleteSelectedFirm();
    void openSelectedFirmAccounts();

    ListView* ListView1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button4;
};
