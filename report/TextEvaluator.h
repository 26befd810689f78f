#pragma once

#include <QString>
#include <vector>

#include "report/CompiledTemplate.h"

namespace report_data {
class DataSets;
class Table;
}  // namespace report_data

namespace report_layout {

// Makes a band's texts for one printing of it: the values of its data row,
// the page number and count, the date and time. The date and time are those
// of the moment it was made, the same on every page.
class TextEvaluator {
public:
    explicit TextEvaluator(report_data::DataSets& data);

    // One text per memo of the band, in the band's order. `row` is the row
    // of the band's data set, -1 for a band that prints none.
    std::vector<QString> texts(const Band& band, int row, int pageNumber, const QString& pageCount) const;

private:
    struct Context {
        const report_data::Table* table = nullptr;
        int row = -1;
        int pageNumber = 1;
        QString pageCount;
    };

    QString evaluate(const Memo& memo, const Context& context) const;

    report_data::DataSets& data_;
    QString date_;
    QString time_;
};

}  // namespace report_layout
