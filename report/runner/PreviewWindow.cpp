#include "runner/PreviewWindow.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>

#include "PageRenderer.h"
#include "ReportError.h"
#include "ui/MessageBox.h"

namespace {
constexpr int kGap = 16;
constexpr double kScreenDpi = 96;
}  // namespace

// The pages of the document one under another on a grey ground. Each page is
// drawn into a picture the first time it comes into view at the current zoom.
class PageStrip : public QWidget {
public:
    PageStrip(const report_layout::Document& document, QWidget* parent) : QWidget(parent), document_(document)
    {
        setObjectName(QStringLiteral("pages"));
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        setPalette(palette);
        relayout();
    }

    double zoom() const { return zoom_; }
    void setZoom(double zoom)
    {
        zoom_ = qBound(0.25, zoom, 4.0);
        cache_.clear();
        relayout();
        update();
    }

    QSize pageSize(int index) const
    {
        const QSizeF mm = document_.pages.at(index).paperSize;
        return QSize(int(mm.width() / 25.4 * dpi()), int(mm.height() / 25.4 * dpi()));
    }
    int pageTop(int index) const { return tops_.value(index, 0); }
    // The page whose area holds the height `y`, from 0.
    int pageAt(int y) const
    {
        int page = 0;
        for (int i = 0; i < tops_.size(); ++i) {
            if (tops_.at(i) <= y + kGap)
                page = i;
        }
        return page;
    }
    int widestPage() const
    {
        int widest = 0;
        for (int i = 0; i < document_.pages.size(); ++i)
            widest = qMax(widest, pageSize(i).width());
        return widest;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (int i = 0; i < document_.pages.size(); ++i) {
            const QRect area(QPoint((width() - pageSize(i).width()) / 2, tops_.at(i)), pageSize(i));
            if (!area.intersects(event->rect()))
                continue;
            painter.fillRect(area.translated(3, 3), QColor(0x50, 0x50, 0x50));
            painter.drawImage(area.topLeft(), picture(i));
        }
    }

private:
    double dpi() const { return kScreenDpi * zoom_; }

    const QImage& picture(int index)
    {
        auto found = cache_.find(index);
        if (found == cache_.end())
            found = cache_.insert(index, page_renderer::image(document_.pages.at(index), dpi()));
        return *found;
    }

    void relayout()
    {
        tops_.clear();
        int y = kGap;
        for (int i = 0; i < document_.pages.size(); ++i) {
            tops_.append(y);
            y += pageSize(i).height() + kGap;
        }
        setMinimumSize(widestPage() + 2 * kGap, y);
        resize(qMax(width(), minimumWidth()), y);
    }

    const report_layout::Document& document_;
    double zoom_ = 1.0;
    QList<int> tops_;
    QHash<int, QImage> cache_;
};

PreviewWindow::PreviewWindow(report_layout::Document document, const QString& reportName, QWidget* parent)
    : QMainWindow(parent), document_(std::move(document)), reportName_(reportName)
{
    setObjectName(QStringLiteral("raporla"));
    setWindowTitle(QStringLiteral("ÇEK DÖKÜMÜ - BASKI ÖNİZLEME"));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scroll"));
    scroll_->setAlignment(Qt::AlignHCenter);
    strip_ = new PageStrip(document_, scroll_);
    scroll_->setWidget(strip_);
    scroll_->setWidgetResizable(true);
    setCentralWidget(scroll_);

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
    action("printButton", QStringLiteral("YAZDIR"), QKeySequence::Print, &PreviewWindow::printPages);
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

    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PreviewWindow::updatePageLabel);
    resize(1180, 860);
    updatePageLabel();
}

int PreviewWindow::pageCount() const
{
    return int(document_.pages.size());
}

int PreviewWindow::currentPage() const
{
    return strip_->pageAt(scroll_->verticalScrollBar()->value()) + 1;
}

void PreviewWindow::showPage(int page)
{
    page = qBound(1, page, pageCount());
    scroll_->verticalScrollBar()->setValue(strip_->pageTop(page - 1) - kGap / 2);
    updatePageLabel();
}

void PreviewWindow::updatePageLabel()
{
    pageLabel_->setText(QStringLiteral("Sayfa %1 / %2").arg(currentPage()).arg(pageCount()));
}

void PreviewWindow::zoomBy(double factor)
{
    const int page = currentPage();
    strip_->setZoom(strip_->zoom() * factor);
    showPage(page);
}

void PreviewWindow::fitWidth()
{
    const int page = currentPage();
    const int room = scroll_->viewport()->width() - 2 * kGap;
    strip_->setZoom(strip_->zoom() * room / double(qMax(1, strip_->widestPage())));
    showPage(page);
}

void PreviewWindow::printPages()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportName_);
    printer.setPageLayout(page_renderer::pageLayout(document_.pages.first()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("YAZDIR"));
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        page_renderer::print(document_, printer);
    } catch (const ReportError& error) {
        message_box::show(error.text(), message_box::Icon::Critical);
    }
}

void PreviewWindow::exportPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF OLARAK KAYDET"),
                                                QDir(folder).filePath(QStringLiteral("cek_dokumu.pdf")),
                                                QStringLiteral("PDF belgesi (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    try {
        page_renderer::writePdf(document_, path);
    } catch (const ReportError& error) {
        message_box::show(error.text(), message_box::Icon::Critical);
    }
}
