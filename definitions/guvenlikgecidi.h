#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "GÜVENLİK GEÇİDİ": a user confirms with their password before their cheques
// or their own record are changed. The outcome is left in
// module_ana::GECIT_SONUCU (1 right, 2 wrong, 3 cancelled or unknown user);
// callers go on only on 1.
class guvenlikgecidi : public QDialog {
    Q_OBJECT
public:
    explicit guvenlikgecidi(QWidget* parent = nullptr);

    // Asks the password of the user whose user_id is User_idsi (compared as
    // text, exactly) and returns when the window has closed. An id missing from
    // the freshly reloaded user cache is reported and the window never opens.
    static void GUVENLIK_GECITI(const QString& User_idsi);

    // Closing the window in any way unloads it.
    void done(int result) override;

private:
    void buildControls();
    void confirm();
    void cancel();

    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Button3;
    QPushButton* Button4;
    // The stored hash of the user found, never shown.
    QString passwordCopy_;
};
