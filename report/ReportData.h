#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

class Report;

// The rows a report prints. They are read a batch at a time as the layout
// needs them, so that the first page of a long report does not wait for the
// last row.
namespace report_data {

// The rows of one data set read so far, every value end to end in one buffer:
// a few bytes a value instead of a string object each.
class Table {
public:
    explicit Table(QStringList fields = {}) : fields_(std::move(fields)) {}

    const QStringList& fields() const { return fields_; }  // the fields the report shows, upper case
    int fieldIndex(const QString& field) const;
    int rowCount() const { return rows_; }
    QStringView value(int row, int field) const;

    // Adds a row: one value per field, in the order of fields().
    void beginRow() { ++rows_; }
    void appendValue(QStringView value);

private:
    QStringList fields_;
    QString values_;
    std::vector<qsizetype> ends_;
    int rows_ = 0;
};

// A field reference in a memo text: [DATASET."FIELD"].
struct FieldReference {
    QString dataSet;
    QString field;
};
// The data-set field a bracketed expression names; nothing when it names none.
std::optional<FieldReference> fieldReference(const QString& expression);

// Every data set that a data band prints, by name in upper case, each read
// through the connection string of its query's database object. Opening
// raises ReportError with a Turkish text when a data set, database, table or
// field cannot be found or read, and so does a later batch that cannot be read.
class DataSets {
public:
    explicit DataSets(const Report& report);
    ~DataSets();
    DataSets(const DataSets&) = delete;
    DataSets& operator=(const DataSets&) = delete;

    bool contains(const QString& dataSet) const;
    // The data set's table with at least `row` + 1 rows read when it has that
    // many; nullptr for a data set no band prints.
    const Table* rowsUpTo(const QString& dataSet, int row);
    // Reads every row of every data set.
    void readAll();
    // How many rows the data sets hold in all, counted when first asked.
    qint64 totalRows();

private:
    struct Source;
    QHash<QString, std::shared_ptr<Source>> sources_;
};

}  // namespace report_data
