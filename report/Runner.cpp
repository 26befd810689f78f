#include "Runner.h"

#include "Report.h"
#include "ReportData.h"

namespace report_runner {

report_layout::Document prepare(const QString& reportPath)
{
    Report report;
    report.loadFromFile(reportPath);
    // The program saves the report even when its template could not be read;
    // the reason travels in the file.
    if (!report.loadError().isEmpty())
        throw ReportError(report.loadError());
    return report_layout::layOut(report, report_data::load(report));
}

}  // namespace report_runner
