#pragma once

#include <QDialog>

class DrawingArea;
class QNetworkAccessManager;

// "MERKEZ BANKASI GÜNLÜK KUR DEĞERLERİ": the central bank's daily rates, fetched
// and drawn while the window loads, before it shows. Each opening fetches anew.
class Kurbigileri : public QDialog {
    Q_OBJECT
public:
    explicit Kurbigileri(QWidget* parent = nullptr);

    // The main window's rates button: loads the window, shows it modally and
    // unloads it when it closes.
    static void showRates();

    DrawingArea& Picture1() const { return *picture_; }

private:
    void KurlariYukle();
    void drawHeaders();

    QNetworkAccessManager* network_ = nullptr;
    DrawingArea* picture_ = nullptr;
};
