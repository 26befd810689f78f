#include "register/preview/baskici.h"

#include <cmath>

#include "foundation/ui/Forms.h"
#include "register/preview/PageCanvas.h"
#include "register/preview/baskionizle.h"

#include <QLabel>

namespace baskici {

namespace {

constexpr double kFooterSize = 7;
constexpr int kFooterBelowText = 900;
// The first text of a page beyond the first stands this far down it.
constexpr int kPageTop = 600;

int textHeight(const PageCanvas& canvas)
{
    return canvas.pageHeight() - kFooterMargin;
}

int textWidth(const PageCanvas& canvas)
{
    return canvas.pageWidth() - kSideMargin;
}

// Whole numbers the way the canvas takes them: halves go to the even neighbour.
int whole(double value)
{
    return int(std::nearbyint(value));
}

// The footer of the current page: plain, small and black, whatever the last text used.
void drawFooter(PageCanvas& canvas)
{
    canvas.setFontSize(kFooterSize);
    canvas.setTextColor(0);
    canvas.setBold(false);
    canvas.setItalic(false);
    canvas.drawText(whole(textWidth(canvas) / 2.0), textHeight(canvas) + kFooterBelowText,
                    footerText(canvas.currentPage()));
}

}  // namespace

QString footerText(int page)
{
    return QStringLiteral("Sayfa: ") + QString::number(page);
}

Placement placeOnPage(double y, int height)
{
    if (height <= 0 || y <= height)
        return {1, y};
    return {1 + int(std::floor(y / height)), double(kPageTop + whole(y) % height)};
}

void BaskiyaBasla(bool secenek)
{
    Q_UNUSED(secenek);  // a setting of the old preview control that this canvas does not need
    baskionizle& window = form<baskionizle>();
    window.AKTIF_SAYFAMIZ = 1;
    window.SAYFA_SAYISI = 1;
    PageCanvas& canvas = window.VP();
    canvas.startDocument();
    drawFooter(canvas);
}

void YaziYaz(double x, double& y, const QString& yaziTipi, double boyut, bool kalin, bool italik, double renk,
             const QString& metin)
{
    PageCanvas& canvas = form<baskionizle>().VP();
    const Placement placement = placeOnPage(y, textHeight(canvas));
    if (placement.page > 1)
        y = placement.y;
    while (canvas.pageCount() < placement.page)
        canvas.addPage();
    canvas.setCurrentPage(placement.page);

    canvas.setBold(kalin);
    canvas.setItalic(italik);
    canvas.setFontName(yaziTipi);
    canvas.setFontSize(boyut);
    canvas.setTextColor(quint32(qint64(renk)));
    canvas.drawText(whole(x), whole(y), metin);
    if (canvas.currentPage() != 1)
        drawFooter(canvas);
}

void BaskiyiBitir()
{
    baskionizle& window = form<baskionizle>();
    PageCanvas& canvas = window.VP();
    canvas.endDocument();
    canvas.setCurrentPage(1);
    window.SAYFA_SAYISI = canvas.pageCount();
    window.Label1().setText(QStringLiteral("1/") + QString::number(canvas.pageCount()));
    canvas.refresh();
    // Already on screen (its own sample button built the document): show the new one in place.
    if (!window.isVisible())
        window.exec();
}

}  // namespace baskici
