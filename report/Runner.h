#pragma once

#include <QString>

#include "Layout.h"

// What the report runner does before it shows anything: read the saved report,
// read its data and lay out its pages.
namespace report_runner {

// Raises ReportError with a Turkish text for a report or data that cannot be used.
report_layout::Document prepare(const QString& reportPath);

}  // namespace report_runner
