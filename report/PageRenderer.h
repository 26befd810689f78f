#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>

#include "Layout.h"

class QPainter;
class QPrinter;

// Draws laid-out pages on any paint device: the preview, a printer, a PDF file.
namespace page_renderer {

// Draws one page with the painter's origin at the paper's top left corner,
// at the resolution of the painter's device.
void paint(QPainter& painter, const report_layout::Page& page);

// The page as a picture at `dpi` dots per inch.
QImage image(const report_layout::Page& page, double dpi);

// The paper of a page, without margins (the layout has placed everything).
QPageLayout pageLayout(const report_layout::Page& page);

// Writes every page to a PDF file; raises ReportError when it cannot.
void writePdf(const report_layout::Document& document, const QString& path);

// Prints the pages the printer's range asks for (all when it names none).
void print(const report_layout::Document& document, QPrinter& printer);

}  // namespace page_renderer
