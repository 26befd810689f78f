#pragma once

#include <QString>
#include <span>

#include "report/CompiledTemplate.h"
#include "report/Layout.h"
#include "report/Paginator.h"

namespace report_layout {

class TextEvaluator;

// Makes a page's texts from where the paginator put its bands: each band's
// texts evaluated again for its row and this page, a cut row's piece cut out,
// texts of bands that keep their height fitted to their boxes, and the footer.
class PageComposer {
public:
    PageComposer(const CompiledTemplate& compiled, const TextEvaluator& evaluator);

    // `pageCount` is what the page prints for the number of pages.
    Page compose(const PagePlan& plan, std::span<const Placement> placements, const QString& pageCount) const;

private:
    void addTexts(Page& page, const Section& s, const Placement& placement, int pageNumber,
                  const QString& pageCount) const;

    const CompiledTemplate& compiled_;
    const TextEvaluator& evaluator_;
};

}  // namespace report_layout
