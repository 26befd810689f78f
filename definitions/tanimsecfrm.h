#pragma once

#include <QDialog>

class QPushButton;

// "TANIMLAMALAR": the entry to the bank, cheque-status and user lists, each
// opened modally over it.
class tanimsecfrm : public QDialog {
    Q_OBJECT
public:
    explicit tanimsecfrm(QWidget* parent = nullptr);

    // Closing the window in any way unloads it.
    void done(int result) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption);
};
