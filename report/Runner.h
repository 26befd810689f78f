#pragma once

#include <QString>
#include <memory>

#include "report/Layout.h"

// What the report runner does before it shows anything: read the saved report,
// open its data and lay out its pages.
namespace report_runner {

// The saved report over its data, laid out as far as its first page. Raises
// ReportError with a Turkish text for a report or data that cannot be used.
std::unique_ptr<report_layout::Pagination> open(const QString& reportPath);

// The whole report laid out, every page in memory.
report_layout::Document prepare(const QString& reportPath);

}  // namespace report_runner
