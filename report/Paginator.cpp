#include "report/Paginator.h"

#include "report/ReportData.h"
#include "report/RowCutter.h"
#include "report/TextEvaluator.h"

namespace report_layout {

Paginator::Paginator(const CompiledTemplate& compiled, report_data::DataSets& data, const TextEvaluator& evaluator)
    : compiled_(compiled), data_(data), evaluator_(evaluator)
{
}

std::span<const Placement> Paginator::placementsOf(int page) const
{
    const qsizetype begin = pages_[size_t(page)].firstPlacement;
    const qsizetype end =
        size_t(page) + 1 < pages_.size() ? pages_[size_t(page) + 1].firstPlacement : qsizetype(placements_.size());
    return std::span<const Placement>(placements_).subspan(size_t(begin), size_t(end - begin));
}

int Paginator::pageNumber() const
{
    return pages_.empty() ? 1 : pages_.back().numberInSection;
}

void Paginator::startPage()
{
    PagePlan plan;
    plan.section = section_;
    plan.firstPlacement = qsizetype(placements_.size());
    plan.numberInSection = (!pages_.empty() && pages_.back().section == section_) ? pages_.back().numberInSection + 1 : 1;
    pages_.push_back(plan);
    y_ = current().top;
    bodyOnPage_ = false;
}

double Paginator::heightAt(int bandIndex, int row) const
{
    const Band& band = compiled_.band(bandIndex);
    if (!band.stretch)
        return band.height;
    return stretchedHeight(band, evaluator_.texts(band, row, pageNumber(), kPageCountPending));
}

// `height` is the room the band takes here, `whole` its height uncut.
void Paginator::put(int bandIndex, int row, double height, int piece, double firstRoom, double whole)
{
    placements_.push_back({bandIndex, row, piece, y_, firstRoom, whole < 0 ? height : whole});
    y_ += height;
}

void Paginator::place(int bandIndex)
{
    if (bandIndex >= 0)
        put(bandIndex, -1, heightAt(bandIndex, -1));
}

void Paginator::newPageWithHeader()
{
    startPage();
    place(current().header);
}

// A band that would run into the footer goes to the next page when it fits
// there; one taller than a whole page is cut into pieces.
void Paginator::placeKeepingOnPage(int bandIndex, int row)
{
    const Section& s = current();
    const double height = heightAt(bandIndex, row);
    if (printsInPieces(compiled_.band(bandIndex), height, s)) {
        placeInPieces(bandIndex, row, height);
    } else {
        if (y_ + height > s.footerTop + kTolerance && (bodyOnPage_ || height <= s.freshRoom))
            newPageWithHeader();
        put(bandIndex, row, height);
    }
    bodyOnPage_ = true;
}

void Paginator::placeInPieces(int bandIndex, int row, double whole)
{
    const Band& band = compiled_.band(bandIndex);
    if (current().footerTop - y_ < band.height - kTolerance)
        newPageWithHeader();
    const double firstRoom = current().footerTop - y_;
    const RowPieces pieces(band, evaluator_.texts(band, row, pageNumber(), kPageCountPending), firstRoom,
                           current().freshRoom);
    for (size_t k = 0; k < pieces.heights().size(); ++k) {
        if (k > 0)
            newPageWithHeader();
        put(bandIndex, row, pieces.heights()[k], int(k), firstRoom, whole);
    }
}

void Paginator::beginSection()
{
    ++section_;
    if (size_t(section_) >= compiled_.sections.size()) {
        finished_ = true;
        return;
    }
    startPage();
    place(current().title);
    place(current().header);
    phase_ = Phase::Data;
    dataBand_ = 0;
    row_ = 0;
}

void Paginator::step()
{
    switch (phase_) {
    case Phase::NextSection:
        beginSection();
        break;
    case Phase::Data: {
        if (dataBand_ >= current().data.size()) {
            phase_ = Phase::Summary;
            break;
        }
        const int bandIndex = current().data[dataBand_];
        const report_data::Table* table = data_.rowsUpTo(compiled_.band(bandIndex).dataSet, row_);
        if (!table || row_ >= table->rowCount()) {
            ++dataBand_;
            row_ = 0;
            break;
        }
        placeKeepingOnPage(bandIndex, row_);
        ++row_;
        ++rowsDone_;
        break;
    }
    case Phase::Summary:
        if (current().summary >= 0)
            placeKeepingOnPage(current().summary, -1);
        phase_ = Phase::NextSection;
        break;
    }
}

}  // namespace report_layout
