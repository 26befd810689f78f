#pragma once

#include "foundation/ui/EditingWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "YENİ ŞİFRE BELİRLEYİN": changes the login password. Created each time it is
// opened (modally, from the main window), so its boxes start empty.
class SifreDegis : public EditingWindow {
    Q_OBJECT
public:
    explicit SifreDegis(QWidget* parent = nullptr);
    // The close box closes it like "&VAZGEÇ": unloaded, nothing changed.
    void reject() override;

    QLabel* Label3;
    QFrame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label4;
    QLineEdit* Text3;
    QPushButton* Button1;
    QPushButton* Button5;
    QLabel* Image3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1_Click();
    QLineEdit* passwordBox(const QString& name, int top);
};
