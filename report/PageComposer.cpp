#include "report/PageComposer.h"

#include <optional>

#include "report/RowCutter.h"
#include "report/TextEvaluator.h"

namespace report_layout {

PageComposer::PageComposer(const CompiledTemplate& compiled, const TextEvaluator& evaluator)
    : compiled_(compiled), evaluator_(evaluator)
{
}

Page PageComposer::compose(const PagePlan& plan, std::span<const Placement> placements, const QString& pageCount) const
{
    const Section& s = compiled_.sections[size_t(plan.section)];
    Page page{s.paper, {}};
    for (const Placement& placement : placements)
        addTexts(page, s, placement, plan.numberInSection, pageCount);
    if (s.footer >= 0) {
        const Placement footer{s.footer, -1, 0, s.footerTop, 0};
        addTexts(page, s, footer, plan.numberInSection, pageCount);
    }
    return page;
}

void PageComposer::addTexts(Page& page, const Section& s, const Placement& placement, int pageNumber,
                            const QString& pageCount) const
{
    const Band& band = compiled_.band(placement.band);
    const std::vector<QString> values = evaluator_.texts(band, placement.row, pageNumber, pageCount);
    const double height = placement.height >= 0 ? placement.height : stretchedHeight(band, values);
    std::optional<RowPieces> pieces;
    if (printsInPieces(band, height, s))
        pieces.emplace(band, values, placement.firstRoom, s.freshRoom);
    const double bandHeight = pieces ? pieces->heights()[size_t(placement.piece)] : height;
    for (size_t m = 0; m < band.memos.size(); ++m) {
        PlacedText text = band.memos[m].design;
        text.text = values[m];
        if (pieces)
            pieces->cutToPiece(text, m, placement.piece);
        if (const auto& boxFit = band.memos[m].boxFit) {
            const BoxFit::Fit fit = boxFit->of(text.text);
            text.fontSize = fit.fontSize;
            text.fits = fit.whole;
        }
        if (height > band.height && (qAbs(text.box.bottom() - band.height) < 0.01 || text.wordWrap || pieces))
            text.box.setBottom(bandHeight);
        text.box.translate(s.left, placement.y);
        page.texts.append(std::move(text));
    }
}

}  // namespace report_layout
