#pragma once

#include "foundation/core/datalayer/Snapshot.h"
#include "foundation/ui/EditingWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Text;

// "YETKİLİ TANIMLAMA/DÜZELTME": one user's name and password. Opened through
// YETKILI_DUZENLE for an existing user; shown modally without it
// (modal_show::exec(form<yeni_user>())) for a new one. The password boxes
// always start empty: an edit sets the password anew.
class yeni_user : public EditingWindow {
    Q_OBJECT
public:
    explicit yeni_user(QWidget* parent = nullptr);

    // Edits user Userin_Id1 (Duzenle1 true) whose name the list shows as
    // Userin_AD; returns when the window has closed. Comes right after the
    // user's confirmation: a user no longer in the user cache it reloaded
    // raises RecordGone, and the window is unloaded.
    void YETKILI_DUZENLE(bool Duzenle1, const QString& Userin_Id1, const QString& Userin_AD);

    // Closing the window in any way unloads it.
    void done(int result) override;

private:
    void buildControls();
    void save();
    // Reports an input mistake; false when there is none.
    bool refusedInput();

    QLabel* Label1;
    Text* Text3;
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    QPushButton* Button2;
    QPushButton* Button4;

    bool duzenle_ = false;
    QString userId_;
    // The user as the window opened on it: a save writes only while the row still holds it.
    database::Snapshot asRead_;
};
