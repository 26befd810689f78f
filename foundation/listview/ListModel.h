#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <vector>

// The rows of a ListView. Rows are appended in bulk: the view is told about new
// rows once per batch (at the next turn of the event loop, or when the list needs
// its view to be current), so that loading 100 000 rows costs one notification.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A colour value that was never set: the cell is drawn in the view's text colour.
    static constexpr quint32 kNoColor = 0xFFFFFFFFu;

    struct Row {
        QStringList cells;  // cells[0] the row text, cells[n] sub-item n
        QString tag;
        std::vector<quint32> colors;  // per column; empty until one is set
        bool checked = false;
    };

    explicit ListModel(QObject* parent = nullptr);

    // The item model's view of the rows: only those the view has been told about.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows by 0-based position, the ones not yet shown included.
    int rows() const { return int(rows_.size()); }
    const Row& row(int position) const { return rows_[size_t(position)]; }
    Row& rowForChange(int position) { return rows_[size_t(position)]; }
    void cellChanged(int position, int column, int role);

    void removeAllRows();
    void reserve(int count) { rows_.reserve(size_t(count)); }
    int appendRow(Row row);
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
    std::vector<Row> rows_;
    QStringList headers_;
    int shown_ = 0;
    bool flushPending_ = false;
    bool checkboxes_ = false;
};
