#pragma once

#include <QDialog>

class ListView;
class QComboBox;
class QPushButton;

// "PROGRAM YETKİLİLERİ": the users who record cheques, with edit, new and
// delete, and the loader that fills another window's user box.
class sistem_user : public QDialog {
    Q_OBJECT
public:
    explicit sistem_user(QWidget* parent = nullptr);

    // Refills the list; with FormuGoster, shows the window modally and returns when it closes.
    void YETKILILERI_YUKLE(bool FormuGoster);
    // Fills Combosu with the user names in name order; with Tumu,
    // "TÜMÜNÜ GÖSTER" comes first and is selected.
    void YETKILILERI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu);

    // Closing the window in any way unloads it.
    void done(int result) override;

    // The list and the user cache as the users are stored now.
    void reloadUsers();

private:
    void buildControls();
    void editSelectedUser();
    void addUser();
    void deleteSelectedUser();
    // True in varmi when at least one cheque was recorded by the user.
    void YETKILIYE_AIT_CEK_VARMI(const QString& userId, bool& varmi);

    ListView* ListView1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
};
