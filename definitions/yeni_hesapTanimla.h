#pragma once

#include "foundation/core/datalayer/Snapshot.h"
#include "foundation/ui/EditingWindow.h"
#include <QString>

namespace firms {
struct Account;
}

class QCheckBox;
class QComboBox;
class QPushButton;
class Text;

// "FİRMA İÇİN HESAP TANIMLAMA": adds a bank account to a firm or changes one. The
// branch box completes from the branch cache, and a branch typed here that the
// cache lacks is learnt when the account is saved.
class yeni_hesapTanimla : public EditingWindow {
    Q_OBJECT
public:
    explicit yeni_hesapTanimla(QWidget* parent = nullptr);

    // Keeps the firm, the mode and the account, fills the bank and branch boxes and,
    // for an edit, the account's values, then shows the window modally and returns
    // when it closes. An account another copy of the program deleted raises
    // RecordGone, and the window is unloaded.
    void YeniHesapTanimla(const QString& FirmaninID, bool Duzenle1, const QString& HeabinIDSI1);

    // Closing the window in any way unloads it.
    void done(int result) override;

private:
    void buildControls();
    void showAccount(const firms::Account& account);
    void holderIsFirmClicked(bool ticked);
    void save();
    // Reports the first missing value, puts the focus on its box; false then.
    bool checkInput();
    void SUBEYI_KAYDET();
    // The account list and the firm list brought up to date.
    static void reloadLists();

    QString firmId_;
    QString accountId_;
    bool edit_ = false;
    // The account as the window read it: a save writes only while the row still holds it.
    database::Snapshot asRead_;

    QCheckBox* Check1;
    Text* Text3;
    QComboBox* Combo2;
    QComboBox* Combo3;
    Text* Text4;
    QPushButton* Button2;
    QPushButton* Button4;
};
