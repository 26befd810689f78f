#pragma once

#include "foundation/core/datalayer/Snapshot.h"
#include "foundation/ui/EditingWindow.h"
#include <QString>

class DateBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class Text;

namespace cheque_record {
struct Cheque;
}

// "ÇEK ALIYORUM" / "ÇEK KESİYORUM": one cheque's fields for entry or change. It
// checks them, asks the recording user's password for a new cheque, writes the
// row, learns a branch name it has not seen, rebuilds the main list and closes.
// CEK_AL_FORM is the only way in. The picker writes holder, bank, branch and
// account number straight into the boxes below.
class cek_aliyorum : public EditingWindow {
    Q_OBJECT
public:
    explicit cek_aliyorum(QWidget* parent = nullptr);

    // Prepares the window for the cheque Cek_ID1 (Duzenle1 true) or for a new
    // cheque of direction Cek_yonu (0 received, 1 issued), shows it modally and
    // returns when it has closed. A cheque another copy of the program deleted
    // raises RecordGone before the window is touched, and the window is unloaded.
    void CEK_AL_FORM(const bool& Duzenle1, const QString& Cek_ID1, const qint16& Cek_yonu);

    // Closing the window in any way unloads it.
    void done(int result) override;

    QLabel* Label1;
    DateBox* tarihBox;
    QLabel* Label2;
    Text* Text1;
    QLabel* Label3;
    Text* Text2;
    QLabel* Label4;
    QComboBox* Combo1;
    QLabel* Label5;
    Text* Text3;
    QLabel* Label6;
    QComboBox* Combo2;
    QLabel* Label7;
    QComboBox* Combo3;
    QLabel* Label8;
    Text* Text4;
    QLabel* Label11;
    Text* Text5;
    QLabel* Label9;
    QLabel* Label10;
    QComboBox* Combo4;
    QPushButton* Button1;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button2;
    QPushButton* Button4;

private:
    void buildControls();
    QFrame* buildInputPanel();
    QFrame* buildButtonPanel();
    void connectHandlers();

    void fillCombos();
    void showCheque(const cheque_record::Cheque& cheque);
    void save();
    // Rebuilds the main window's list, when there is one.
    void reloadMainList();
    // After a save that met a cheque or a person another copy changed or deleted.
    void reloadAfterStaleSave();
    // Reports the first input mistake and puts the focus on its box; false then.
    bool checkInput();
    cheque_record::Cheque chequeOfBoxes() const;
    void SUBEYI_KAYDET();
    void deleteBranch();
    void showAmountInWords();
    void addUser();

    // Kept from the last CEK_AL_FORM.
    bool duzenle_ = false;
    QString cekId_;
    qint16 yon_ = 0;
    // The cheque's row as the window read it: a save writes only while the row still holds it.
    database::Snapshot asRead_;
};
