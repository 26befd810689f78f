#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "foundation/core/rows/RowTable.h"

// The rows of a ListView. Rows are appended in bulk: the view is told about new
// rows once per batch (at the next turn of the event loop, or when the list needs
// its view to be current), so that loading 100 000 rows costs one notification.
// The cells are kept as UTF-8 (RowTable) and turned into text for the rows the
// view draws.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr quint32 kNoColor = RowTable::kNoColor;

    explicit ListModel(QObject* parent = nullptr);

    // The item model's view of the rows: only those the view has been told about.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows by 0-based position, the ones not yet shown included.
    int rows() const { return table_.size(); }
    const RowTable& table() const { return table_; }
    RowTable& tableForChange() { return table_; }
    void cellChanged(int position, int column, int role);

    void removeAllRows();
    // Removes every row and hands over their table, emptied, with its memory
    // kept for the rows that come next.
    RowTable takeAllRows();
    void reserve(int count) { table_.reserve(count); }
    int appendRow(const QStringList& cells, const QString& tag, quint32 color);
    // Appends every row of `rows` (taking them over) and tells the view at once.
    void appendRows(RowTable&& rows);
    // Tells the view about every row appended since the last flush.
    void flush();

    void addColumn(const QString& header);
    int columns() const { return int(headers_.size()); }
    QString header(int column) const { return headers_.value(column); }

    void setCheckboxes(bool on);
    bool checkboxes() const { return checkboxes_; }

    // Puts the rows in the given order: order[i] is the old position of the row
    // that goes to position i. Selection and current row follow their rows.
    void reorder(const std::vector<int>& order);

signals:
    // The user ticked or unticked the box of a row (0-based).
    void rowChecked(int position);

private:
    void scheduleFlush();

    RowTable table_;
    QStringList headers_;
    int shown_ = 0;
    bool flushPending_ = false;
    bool checkboxes_ = false;
};
