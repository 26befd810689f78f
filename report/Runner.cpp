#include "report/Runner.h"

#include "report/Report.h"
#include "report/ReportData.h"

namespace report_runner {

std::unique_ptr<report_layout::Pagination> open(const QString& reportPath)
{
    Report report;
    report.loadFromFile(reportPath);
    // The program saves the report even when its template could not be read;
    // the reason travels in the file.
    if (!report.loadError().isEmpty())
        throw ReportError(report.loadError());
    return std::make_unique<report_layout::Pagination>(report, std::make_unique<report_data::DataSets>(report));
}

report_layout::Document prepare(const QString& reportPath)
{
    return report_layout::layOutAll(*open(reportPath));
}

}  // namespace report_runner
