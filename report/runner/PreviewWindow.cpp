#include "report/runner/PreviewWindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCache>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/ui/MessageBox.h"
#include "report/ReportError.h"

namespace {
constexpr int kGap = 16;
constexpr double kScreenDpi = 96;
// Layout work between two looks at the user's input: short enough that the
// window stays responsive.
constexpr int kRowsPerStep = 500;
constexpr int kStepMilliseconds = 40;
// Pictures of pages kept for scrolling back, in kilobytes.
constexpr int kPictureCacheKb = 192 * 1024;
}  // namespace

// The pages one under another on a grey ground. Only where each page lies is
// kept; a page is drawn into a picture when it comes into view.
class PageView : public QAbstractScrollArea {
public:
    PageView(const report_layout::Pagination& pages, QWidget* parent)
        : QAbstractScrollArea(parent), pages_(pages), pictures_(kPictureCacheKb)
    {
        setObjectName(QStringLiteral("scroll"));
        viewport()->setObjectName(QStringLiteral("pages"));
        viewport()->setAutoFillBackground(true);
        viewport()->setBackgroundRole(QPalette::Window);
        QPalette palette = viewport()->palette();
        palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        viewport()->setPalette(palette);
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
        pagesAdded();
    }

    // Runs whenever the view changes its size: another page may fill it most now.
    void setOnResize(std::function<void()> onResize) { onResize_ = std::move(onResize); }

    double zoom() const { return zoom_; }
    void setZoom(double zoom)
    {
        zoom_ = qBound(0.25, zoom, 4.0);
        tops_.clear();
        widest_ = 0;
        pictures_.clear();
        pagesAdded();
        viewport()->update();
    }

    // Takes in the pages laid out since the last call.
    void pagesAdded()
    {
        while (int(tops_.size()) < pages_.pageCount()) {
            const int index = int(tops_.size());
            tops_.push_back(bottom());
            widest_ = qMax(widest_, pageSize(index).width());
        }
        updateScrollBars();
        viewport()->update();
    }

    // Pictures drawn before the page count was known are drawn again.
    void redrawAll()
    {
        pictures_.clear();
        viewport()->update();
    }

    QSize pageSize(int index) const
    {
        const QSizeF mm = pages_.paperSize(index);
        return QSize(int(mm.width() / 25.4 * dpi()), int(mm.height() / 25.4 * dpi()));
    }
    qint64 pageTop(int index) const { return index < int(tops_.size()) ? tops_[size_t(index)] : 0; }
    // The page whose area holds the height `y`, from 0.
    int pageAt(qint64 y) const
    {
        const auto after = std::upper_bound(tops_.begin(), tops_.end(), y + kGap);
        return qMax(0, int(after - tops_.begin()) - 1);
    }
    // The page counted as shown, from 0: the page that fills most of the view.
    // Of pages that fill as much (whole pages of a zoomed-out view), the first,
    // but once the view has come to the end the last: there the last page has
    // come as far as it can.
    int pageFillingMost() const
    {
        const qint64 top = verticalScrollBar()->value();
        const qint64 bottom = top + viewport()->height();
        const bool atEnd = verticalScrollBar()->maximum() > 0 && top >= verticalScrollBar()->maximum();
        int most = pageAt(top);
        qint64 mostShown = -1;
        for (int i = most; i < int(tops_.size()) && tops_[size_t(i)] < bottom; ++i) {
            const qint64 pageTop = tops_[size_t(i)];
            const qint64 shown = qMin(pageTop + pageSize(i).height(), bottom) - qMax(pageTop, top);
            if (shown > mostShown || (atEnd && shown == mostShown)) {
                most = i;
                mostShown = shown;
            }
        }
        return most;
    }
    int widestPage() const { return widest_; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        const qint64 top = verticalScrollBar()->value();
        const int left = contentLeft();
        for (int i = pageAt(top); i < int(tops_.size()); ++i) {
            const QRect area(QPoint(left + (contentWidth() - pageSize(i).width()) / 2, int(tops_[size_t(i)] - top)),
                             pageSize(i));
            if (area.top() > event->rect().bottom())
                break;
            if (!area.intersects(event->rect()))
                continue;
            painter.fillRect(area.translated(3, 3), QColor(0x50, 0x50, 0x50));
            painter.drawImage(area.topLeft(), picture(i));
        }
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        updateScrollBars();
        if (onResize_)
            onResize_();
    }

    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    double dpi() const { return kScreenDpi * zoom_; }
    qint64 bottom() const { return tops_.empty() ? kGap : tops_.back() + pageSize(int(tops_.size()) - 1).height() + kGap; }
    int contentWidth() const { return qMax(viewport()->width(), widest_ + 2 * kGap); }
    int contentLeft() const { return -horizontalScrollBar()->value(); }

    void updateScrollBars()
    {
        const qint64 height = bottom();
        verticalScrollBar()->setRange(0, int(qBound<qint64>(0, height - viewport()->height(), qint64(INT_MAX))));
        verticalScrollBar()->setPageStep(viewport()->height());
        horizontalScrollBar()->setRange(0, qMax(0, widest_ + 2 * kGap - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
    }

    QImage picture(int index)
    {
        if (const QImage* kept = pictures_.object(index))
            return *kept;
        QImage drawn = page_renderer::image(pages_.page(index), dpi());
        const int costKb = int(drawn.sizeInBytes() / 1024);
        if (costKb <= kPictureCacheKb)
            pictures_.insert(index, new QImage(drawn), costKb);
        return drawn;
    }

    const report_layout::Pagination& pages_;
    double zoom_ = 1.0;
    std::vector<qint64> tops_;
    int widest_ = 0;
    QCache<int, QImage> pictures_;
    std::function<void()> onResize_;
};

PreviewWindow::PreviewWindow(std::unique_ptr<report_layout::Pagination> pages, const QString& reportName,
                             QWidget* parent)
    : QMainWindow(parent), pages_(std::move(pages)), reportName_(reportName)
{
    setObjectName(QStringLiteral("raporla"));
    setWindowTitle(QStringLiteral("ÇEK DÖKÜMÜ - BASKI ÖNİZLEME"));

    view_ = new PageView(*pages_, this);
    setCentralWidget(view_);

    QToolBar* bar = addToolBar(QStringLiteral("Rapor"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [&](const char* name, const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = bar->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        return a;
    };
    printAction_ = action("printButton", QStringLiteral("YAZDIR"), QKeySequence::Print, &PreviewWindow::printPages);
    pdfAction_ =
        action("pdfButton", QStringLiteral("PDF OLARAK KAYDET"), QKeySequence::Save, &PreviewWindow::exportPdf);
    bar->addSeparator();
    action("previousButton", QStringLiteral("◀ ÖNCEKİ SAYFA"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
           [this] { showPage(currentPage() - 1); });
    pageLabel_ = new QLabel(bar);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setMinimumWidth(120);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    action("nextButton", QStringLiteral("SONRAKİ SAYFA ▶"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
           [this] { showPage(currentPage() + 1); });
    bar->addSeparator();
    action("zoomOutButton", QStringLiteral("UZAKLAŞTIR"), QKeySequence::ZoomOut, [this] { zoomBy(1 / 1.25); });
    action("zoomInButton", QStringLiteral("YAKINLAŞTIR"), QKeySequence::ZoomIn, [this] { zoomBy(1.25); });
    action("fitButton", QStringLiteral("SAYFA GENİŞLİĞİ"), QKeySequence(Qt::CTRL | Qt::Key_0), &PreviewWindow::fitWidth);
    bar->addSeparator();
    action("closeButton", QStringLiteral("KAPAT"), QKeySequence(Qt::Key_Escape), &QWidget::close);

    progressLabel_ = new QLabel(QStringLiteral("SAYFALAR HAZIRLANIYOR…"), this);
    progressLabel_->setObjectName(QStringLiteral("progressLabel"));
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progress"));
    progressBar_->setMaximumWidth(260);
    progressBar_->setRange(0, 0);  // busy until the rows are counted
    cancelButton_ = new QPushButton(QStringLiteral("DURDUR"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton_, &QPushButton::clicked, this, &PreviewWindow::toggleLayout);
    statusBar()->addWidget(progressLabel_);
    statusBar()->addWidget(progressBar_);
    statusBar()->addWidget(cancelButton_);

    layoutTimer_ = new QTimer(this);
    layoutTimer_->setInterval(0);
    connect(layoutTimer_, &QTimer::timeout, this, &PreviewWindow::layOutSome);

    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PreviewWindow::updatePageLabel);
    view_->setOnResize([this] { updatePageLabel(); });
    resize(1180, 860);
    updateProgress();
    if (!pages_->finished())
        layoutTimer_->start();
}

PreviewWindow::~PreviewWindow() = default;

int PreviewWindow::pageCount() const
{
    return pages_->pageCount();
}

bool PreviewWindow::complete() const
{
    return pages_->finished();
}

int PreviewWindow::currentPage() const
{
    // The last pages cannot come to the top of the view: where a page move left
    // the view, the page moved to is the page shown.
    if (movedTo_ > 0 && view_->verticalScrollBar()->value() == movedToTop_)
        return movedTo_;
    return view_->pageFillingMost() + 1;
}

void PreviewWindow::showPage(int page)
{
    page = qBound(1, page, pageCount());
    QScrollBar* scroll = view_->verticalScrollBar();
    scroll->setValue(int(view_->pageTop(page - 1) - kGap / 2));
    movedTo_ = page;
    movedToTop_ = scroll->value();
    updatePageLabel();
}

void PreviewWindow::layOutSome()
{
    QElapsedTimer clock;
    clock.start();
    try {
        // The bar's length is counted once the window is up, not before its first page.
        if (rowsTotal_ < 0) {
            rowsTotal_ = pages_->rowsTotal();
            progressBar_->setRange(0, int(qMin<qint64>(rowsTotal_, INT_MAX)));
        }
        while (!pages_->finished() && clock.elapsed() < kStepMilliseconds)
            pages_->layOutMore(kRowsPerStep);
    } catch (const ReportError& error) {
        layoutTimer_->stop();
        progressLabel_->setText(error.text());
        cancelButton_->hide();
        message_box::show(error.text(), message_box::Icon::Critical);
        return;
    }
    view_->pagesAdded();
    if (pages_->finished()) {
        layoutTimer_->stop();
        view_->redrawAll();
        emit layoutFinished();
    }
    updateProgress();
}

// The pages laid out so far stay on view; printing waits for the rest, so a
// statement is never printed cut short.
void PreviewWindow::stopLayout()
{
    layoutTimer_->stop();
    // Paused pages must not keep the statement file from the program's next statement.
    try {
        pages_->readAllRows();
    } catch (const ReportError& error) {
        message_box::show(error.text(), message_box::Icon::Critical);
    }
    progressLabel_->setText(QStringLiteral("SAYFA HAZIRLAMA DURDURULDU."));
    cancelButton_->setText(QStringLiteral("DEVAM ET"));
}

void PreviewWindow::toggleLayout()
{
    if (layoutTimer_->isActive()) {
        stopLayout();
        return;
    }
    progressLabel_->setText(QStringLiteral("SAYFALAR HAZIRLANIYOR…"));
    cancelButton_->setText(QStringLiteral("DURDUR"));
    layoutTimer_->start();
}

void PreviewWindow::updateProgress()
{
    const bool done = pages_->finished();
    printAction_->setEnabled(done);
    pdfAction_->setEnabled(done);
    if (done) {
        statusBar()->hide();
    } else if (rowsTotal_ >= 0) {
        progressBar_->setValue(int(qMin<qint64>(pages_->rowsDone(), INT_MAX)));
    }
    updatePageLabel();
}

void PreviewWindow::updatePageLabel()
{
    const QString count = pages_->finished() ? QString::number(pageCount())
                                             : QString::number(pageCount()) + report_layout::kPageCountPending;
    pageLabel_->setText(QStringLiteral("Sayfa %1 / %2").arg(currentPage()).arg(count));
}

void PreviewWindow::zoomBy(double factor)
{
    const int page = currentPage();
    view_->setZoom(view_->zoom() * factor);
    showPage(page);
}

void PreviewWindow::fitWidth()
{
    const int page = currentPage();
    const int room = view_->viewport()->width() - 2 * kGap;
    view_->setZoom(view_->zoom() * room / double(qMax(1, view_->widestPage())));
    showPage(page);
}

void PreviewWindow::withProgress(const QString& title, const std::function<bool(const page_renderer::Progress&)>& work)
{
    QProgressDialog progress(title, QStringLiteral("İPTAL"), 0, pageCount(), this);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    try {
        work([&](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    } catch (const ReportError& error) {
        progress.cancel();
        message_box::show(error.text(), message_box::Icon::Critical);
    }
}

void PreviewWindow::printPages()
{
    if (!complete())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportName_);
    printer.setPageLayout(page_renderer::pageLayout(pages_->page(0)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("YAZDIR"));
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    withProgress(QStringLiteral("YAZDIRILIYOR…"),
                 [&](const page_renderer::Progress& progress) { return page_renderer::print(*pages_, printer, progress); });
}

void PreviewWindow::exportPdf()
{
    if (!complete())
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF OLARAK KAYDET"),
                                                QDir(folder).filePath(QStringLiteral("cek_dokumu.pdf")),
                                                QStringLiteral("PDF belgesi (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    withProgress(QStringLiteral("PDF YAZILIYOR…"), [&](const page_renderer::Progress& progress) {
        return page_renderer::writePdf(*pages_, path, progress);
    });
}
