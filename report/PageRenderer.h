#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <functional>

#include "report/Layout.h"

class QPrinter;

// Draws laid-out pages on any paint device: the preview, a printer, a PDF file.
namespace page_renderer {

// The page as a picture at `dpi` dots per inch.
QImage image(const report_layout::Page& page, double dpi);

// The paper of a page, without margins (the layout has placed everything).
QPageLayout pageLayout(const report_layout::Page& page);

// Called after each page with the pages done and all of them; false stops the work.
using Progress = std::function<bool(int done, int total)>;

// Writes every page to a PDF file, one page in memory at a time; raises
// ReportError when it cannot. Stopped by `progress`, it returns false. A file
// already at `path` is replaced only by a whole PDF: stopped or failed, it is
// left as it was (and none is made where there was none). The report is laid
// out to its end first.
bool writePdf(report_layout::Pagination& pages, const QString& path, const Progress& progress = {});

// Prints the pages the printer's range asks for (all when it names none).
bool print(report_layout::Pagination& pages, QPrinter& printer, const Progress& progress = {});

}  // namespace page_renderer
