#pragma once

#include <QMainWindow>
#include <memory>

#include "report/Layout.h"
#include "report/PageRenderer.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class PageView;

// The report runner's window: the pages one under another, page moves, zoom,
// printing through the system's printer dialog and export to PDF. The first
// page shows at once; the rest are laid out while the window is open, with
// their progress in the status bar and a button that stops and resumes it. Printing and
// the PDF wait for the last page, so a statement is never given out cut short.
class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    PreviewWindow(std::unique_ptr<report_layout::Pagination> pages, const QString& reportName,
                  QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int pageCount() const;
    // The page shown, from 1: the page a page move went to while the view stays
    // where it put it, otherwise the page that fills most of the view (the last
    // one once the view is at the end). The page moves go on from it.
    int currentPage() const;
    void showPage(int page);
    // Whether every page is laid out.
    bool complete() const;

signals:
    void layoutFinished();

private:
    void layOutSome();
    void stopLayout();
    void toggleLayout();
    void printPages();
    void exportPdf();
    void zoomBy(double factor);
    void fitWidth();
    void updatePageLabel();
    void updateProgress();
    // Runs the printer or the PDF export with a progress window that can stop it.
    void withProgress(const QString& title, const std::function<bool(const page_renderer::Progress&)>& work);

    std::unique_ptr<report_layout::Pagination> pages_;
    QString reportName_;
    PageView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* pdfAction_ = nullptr;
    QTimer* layoutTimer_ = nullptr;
    qint64 rowsTotal_ = -1;  // the report's data rows, once counted
    int movedTo_ = 0;        // the page the last page move went to, from 1
    int movedToTop_ = 0;     // where that move left the top of the view
};
