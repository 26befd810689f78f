#pragma once

#include <QDialog>

class QComboBox;

// "TANIMLI BANKALAR": the bank list, adding a bank with the fixed logo,
// deleting a bank the user added, and the combo loaders other windows call.
class bankalar : public QDialog {
    Q_OBJECT
public:
    explicit bankalar(QWidget* parent = nullptr);

    // Refills the list; with FormuGoster, shows the window modally and returns when it closes.
    void BANKALARI_YUKLE(bool FormuGoster);
    // Fills Combosu with the bank names, "TÜMÜNÜ GÖSTER" first (and selected) when Tumu.
    void BANKAYI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu);
    // Fills Combosu with the branch names, "TÜMÜNÜ GÖSTER" first (and selected) when Tumu.
    void SUBELERI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu);
};
