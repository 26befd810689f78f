#pragma once

#include <QDialog>

// A window where a person types a record (a cheque, an account, a firm, a user,
// a bank, a status, a password). Escape closes whatever pop-up is open in it (a
// calendar, a list, a menu) and otherwise does nothing here: a dialog's own
// Escape would close the window and drop every typed field without a word, and
// a person presses Escape to be rid of a pop-up or a suggestion, not of the
// record. The window closes through its own buttons and its title bar.
class EditingWindow : public QDialog {
    Q_OBJECT
public:
    explicit EditingWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
