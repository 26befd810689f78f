#pragma once

#include "report/CompiledTemplate.h"

class Report;

namespace report_data {
class DataSets;
}

namespace report_layout {

// Reads the report's pages, bands and memos into what the layout works from:
// each memo's look and its text split into literals and the values it names,
// which are looked up in `data`. Raises ReportError when the report has no
// page to print.
CompiledTemplate compileTemplate(const Report& report, report_data::DataSets& data);

}  // namespace report_layout
