#pragma once

#include <QDialog>

// "TANIMLAMALAR": the entry to the bank, cheque-status and user lists.
class tanimsecfrm : public QDialog {
    Q_OBJECT
public:
    explicit tanimsecfrm(QWidget* parent = nullptr);
};
