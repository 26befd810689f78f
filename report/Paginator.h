#pragma once

#include <QtGlobal>
#include <span>
#include <vector>

#include "report/CompiledTemplate.h"

namespace report_data {
class DataSets;
}

namespace report_layout {

class TextEvaluator;

// A band printed at a height of a page. A row taller than a whole page is
// printed in pieces, one a page: `piece` counts them, `firstRoom` is the room
// the first piece had.
struct Placement {
    int band = 0;
    int row = -1;
    int piece = 0;
    double y = 0;
    double firstRoom = 0;
    double height = -1;  // the band's whole height, measured when it was placed; -1: not yet
};

// A page: the section it belongs to, where its placements begin and its
// number within the section.
struct PagePlan {
    int section = 0;
    qsizetype firstPlacement = 0;
    int numberInSection = 1;
};

// Decides where every band of the report goes, a step at a time: section by
// section the title, the header on every page, each data row, the summary. A
// band that would run into the footer goes to the next page. Only where the
// bands go is kept, not their texts.
class Paginator {
public:
    Paginator(const CompiledTemplate& compiled, report_data::DataSets& data, const TextEvaluator& evaluator);

    // Lays out one step: a data row, the summary or a new section's start.
    void step();
    bool finished() const { return finished_; }
    qint64 rowsDone() const { return rowsDone_; }

    int pageCount() const { return int(pages_.size()); }
    const PagePlan& plan(int page) const { return pages_[size_t(page)]; }
    // What the page holds, top to bottom.
    std::span<const Placement> placementsOf(int page) const;

private:
    const Section& current() const { return compiled_.sections[size_t(section_)]; }
    int pageNumber() const;
    void startPage();
    double heightAt(int bandIndex, int row) const;
    void put(int bandIndex, int row, double height, int piece = 0, double firstRoom = 0, double whole = -1);
    void place(int bandIndex);
    void newPageWithHeader();
    void placeKeepingOnPage(int bandIndex, int row);
    void placeInPieces(int bandIndex, int row, double whole);
    void beginSection();

    const CompiledTemplate& compiled_;
    report_data::DataSets& data_;
    const TextEvaluator& evaluator_;

    // What is laid out.
    std::vector<Placement> placements_;
    std::vector<PagePlan> pages_;
    qint64 rowsDone_ = 0;
    bool finished_ = false;

    // Where the layout stands.
    int section_ = -1;
    enum class Phase { NextSection, Data, Summary } phase_ = Phase::NextSection;
    size_t dataBand_ = 0;
    int row_ = 0;
    double y_ = 0;
    bool bodyOnPage_ = false;
};

}  // namespace report_layout
