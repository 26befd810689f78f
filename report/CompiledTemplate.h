#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "report/BoxFit.h"
#include "report/Layout.h"
#include "report/TextMeasurer.h"

// The template as the layout works from it: read once from the report, so
// that laying out a row touches no property text.
namespace report_layout {

// A memo's text compiled once: literal pieces and the values it names.
struct TextPart {
    enum Kind { Literal, Field, PageNumber, PageCount, LineNumber, Date, Time };
    Kind kind = Literal;
    QString literal;
    int field = -1;  // in the band's own data set; -1 when it is another's (no current row)
};

struct Memo {
    PlacedText design;
    QList<TextPart> parts;
    // Shared between the band's memos of one font, width and wrapping.
    std::shared_ptr<TextMeasurer> measurer;
    std::unique_ptr<BoxFit> boxFit;  // in bands that keep their height
};

struct Band {
    double height = 0;
    bool stretch = false;
    QString dataSet;  // upper case; data bands only
    std::vector<Memo> memos;
};

// One report page of the template: its bands and the paper they go on.
struct Section {
    QSizeF paper;
    double left = 0;
    double top = 0;
    double footerTop = 0;
    // The room for the body of a page that holds only its header.
    double freshRoom = 0;
    int title = -1;  // bands, by their place in CompiledTemplate::bands; -1: none
    int header = -1;
    int summary = -1;
    int footer = -1;
    std::vector<int> data;
};

struct CompiledTemplate {
    std::vector<Band> bands;
    std::vector<Section> sections;

    const Band& band(int index) const { return bands[size_t(index)]; }
};

}  // namespace report_layout
