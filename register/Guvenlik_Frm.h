#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "GÜVENLİ GİRİŞ": the window Doravist starts at. Loading it writes the firm's
// name into the main window, which creates the main window (hidden) with all it
// does at creation; a right password then asks about the cheques due within
// three days and shows the main window.
class Guvenlik_Frm : public QWidget {
    Q_OBJECT
public:
    explicit Guvenlik_Frm(QWidget* parent = nullptr);

    // 1 when Sifremiz, exactly as typed, is the login password, else 0.
    // They use no control of this window, so they serve after it has closed.
    static int Giris_Kontrol(const QString& Sifremiz);
    // Checks the new password and its repetition, reports a refusal itself,
    // stores the new password; 1 when it was stored.
    static int Sifre_Degis(const QString& Sifremiz1, const QString& Sifremiz2);
    void FirmaAdiniYukle();

    QString FIRMA;

    QFrame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label3;
    QLabel* Label4;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Button1_Click();
};
