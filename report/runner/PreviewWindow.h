#pragma once

#include <QMainWindow>

#include "Layout.h"

class QLabel;
class QScrollArea;
class PageStrip;

// The report runner's window: the pages one under another, page moves, zoom,
// printing through the system's printer dialog and export to PDF.
class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PreviewWindow(report_layout::Document document, const QString& reportName, QWidget* parent = nullptr);

    int pageCount() const;
    // The page at the top of the view, from 1.
    int currentPage() const;
    void showPage(int page);

private:
    void printPages();
    void exportPdf();
    void zoomBy(double factor);
    void fitWidth();
    void updatePageLabel();

    report_layout::Document document_;
    QString reportName_;
    QScrollArea* scroll_ = nullptr;
    PageStrip* strip_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};
