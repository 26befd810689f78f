#pragma once

#include "foundation/ui/EditingWindow.h"

class ImageButton;
class ListView;
class QComboBox;
class QLabel;
class QPushButton;
class Text;

// "TANIMLI BANKALAR": the bank list, adding a bank with the fixed logo,
// deleting a bank the user added, and the combo loaders other windows call.
class bankalar : public EditingWindow {
    Q_OBJECT
public:
    explicit bankalar(QWidget* parent = nullptr);

    // Refills the list; with FormuGoster, shows the window modally and returns when it closes.
    void BANKALARI_YUKLE(bool FormuGoster);
    // Fill Combosu with the bank (branch) names in name order. With Tumu,
    // "TÜMÜNÜ GÖSTER" comes first and is selected as a user's choice would be
    // (currentIndexChanged and activated reach the combo's window); without it
    // nothing is selected and the combo reports nothing.
    void BANKAYI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu);
    void SUBELERI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu);

    // Closing the window in any way unloads it and brings the main window's
    // bank filter up to the banks stored then.
    void done(int result) override;

private:
    void buildControls();
    void addBank();
    void deleteSelectedBank();
    void showLogo(int row);
    // The panel below as before any choice: no name, no logo.
    void showNoBank();

    QLabel* Label1;
    QLabel* Label2;
    Text* Text1;
    QPushButton* Button2;
    ListView* ListView1;
    QPushButton* Button3;
    QPushButton* Button4;
    QLabel* Label3;
    ImageButton* aicAlphaImage1;
    QLabel* Picture2;

    QString shownBankId_;  // the bank whose name and logo the panel shows; empty for none
};
