#pragma once

#include <QString>

// Builds a document of texts on the print preview's canvas and shows it.
// Positions are in twips. Each call creates the preview window, hidden, when
// it does not exist yet.
namespace baskici {

// Begins a new document: page 1 with its footer.
void BaskiyaBasla(bool secenek);

// Draws `metin` at (x, y). A y beyond the first page's text height H lands on
// page 1 + y / H at 600 + y mod H, adding pages as needed; the caller's y then
// holds that position. A page that receives a text gets its footer.
void YaziYaz(double x, double& y, const QString& yaziTipi, double boyut, bool kalin, bool italik, double renk,
             const QString& metin);

// Closes the document, shows page 1 and shows the window modally; returns
// when it closes.
void BaskiyiBitir();

// Where a y position of the document's strip lands: the page (from 1) and the
// y on that page, for a text height of `textHeight`.
struct Placement {
    int page = 1;
    double y = 0;
};
Placement placeOnPage(double y, int textHeight);

// The text height and width of a page of the canvas, and its footer's text.
inline constexpr int kFooterMargin = 1200;
inline constexpr int kSideMargin = 500;
QString footerText(int page);

}  // namespace baskici
