// raporla: shows a saved report with its data, ready to print.
//
//   raporla REPORT                  the print preview
//   raporla --pdf OUT.pdf REPORT    writes the pages to a PDF file and ends (no window)
#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include "foundation/ui/GuardedApplication.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/TurkishLanguage.h"
#include "report/PageRenderer.h"
#include "report/ReportError.h"
#include "report/Runner.h"
#include "report/runner/PreviewWindow.h"

namespace {

int writePdf(const QString& reportPath, const QString& pdfPath)
{
    try {
        page_renderer::writePdf(*report_runner::open(reportPath), pdfPath);
        return 0;
    } catch (const ReportError& error) {
        QTextStream(stderr) << error.text() << Qt::endl;
        return 1;
    }
}

int preview(const QString& reportPath)
{
    try {
        PreviewWindow window(report_runner::open(reportPath), QFileInfo(reportPath).completeBaseName());
        // The preview is what the person who asked for the statement waits for:
        // it comes up at its normal size, in front, with the focus.
        window.showNormal();
        window.raise();
        window.activateWindow();
        return QApplication::exec();
    } catch (const ReportError& error) {
        message_box::show(error.text(), message_box::Icon::Critical);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("raporla"));
    keepTurkishLettersReadable(app);
    turkish_language::use();
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments.first() == QLatin1String("--pdf"))
        return writePdf(arguments.at(2), arguments.at(1));
    if (arguments.size() != 1) {
        const QString usage = QStringLiteral("KULLANIM: raporla RAPOR_DOSYASI");
        QTextStream(stderr) << usage << Qt::endl;
        message_box::show(usage, message_box::Icon::Critical);
        return 2;
    }
    return preview(arguments.first());
}
