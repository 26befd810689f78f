#pragma once

#include <QDialog>
#include <QVariant>

class PageCanvas;
class QLabel;
class QPrinter;
class QPushButton;

// "BASKI ÖNİZLEME FORMU": shows the document the module baskici builds, one
// page at a time, and prints it. Created hidden by the module's first call
// (form<baskionizle>()); shown modally by BaskiyiBitir.
class baskionizle : public QDialog {
    Q_OBJECT
public:
    explicit baskionizle(QWidget* parent = nullptr);

    // Page count of the document (0 until one is shown) and the page shown
    // (empty until a document is begun). Written from outside as well.
    QVariant SAYFA_SAYISI;
    QVariant AKTIF_SAYFAMIZ;

    PageCanvas& VP() const { return *canvas_; }
    QLabel& Label1() const { return *pageLabel_; }

    void nextPage();
    void previousPage();
    // Every page, 1 to the page count, on the given printer.
    void printAll(QPrinter& printer);

private:
    void showActivePage();
    void printWithDialog();
    void printSample();

    PageCanvas* canvas_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};
