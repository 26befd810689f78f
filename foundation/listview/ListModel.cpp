#include "listview/ListModel.h"

#include "ui/WindowsColor.h"

#include <QTimer>

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= shown_)
        return {};
    const Row& r = rows_[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column < r.cells.size() ? r.cells[column] : QString();
    case Qt::ForegroundRole:
        if (size_t(column) < r.colors.size() && r.colors[size_t(column)] != kNoColor)
            return windows_color::toQColor(r.colors[size_t(column)]);
        return {};
    case Qt::CheckStateRole:
        if (checkboxes_ && column == 0)
            return r.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !checkboxes_ || index.column() != 0 || index.row() >= shown_)
        return false;
    rows_[size_t(index.row())].checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit rowChecked(index.row());
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (checkboxes_ && index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headers_.value(section);
    return {};
}

void ListModel::cellChanged(int position, int column, int role)
{
    if (position < shown_) {
        const QModelIndex cell = index(position, column);
        emit dataChanged(cell, cell, {role});
    }
}

void ListModel::removeAllRows()
{
    beginResetModel();
    rows_.clear();
    shown_ = 0;
    endResetModel();
}

int ListModel::appendRow(Row row)
{
    rows_.push_back(std::move(row));
    if (!flushPending_) {
        flushPending_ = true;
        QTimer::singleShot(0, this, &ListModel::flush);
    }
    return int(rows_.size());
}

void ListModel::flush()
{
    flushPending_ = false;
    const int total = int(rows_.size());
    if (total <= shown_)
        return;
    beginInsertRows({}, shown_, total - 1);
    shown_ = total;
    endInsertRows();
}

void ListModel::addColumn(const QString& header)
{
    const int column = int(headers_.size());
    beginInsertColumns({}, column, column);
    headers_.append(header);
    endInsertColumns();
}

void ListModel::setCheckboxes(bool on)
{
    if (checkboxes_ == on)
        return;
    checkboxes_ = on;
    if (shown_ > 0)
        emit dataChanged(index(0, 0), index(shown_ - 1, 0), {Qt::CheckStateRole});
}

void ListModel::reorder(const std::vector<int>& order)
{
    flush();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPosition(order.size());
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newPosition[size_t(order[i])] = int(i);
        sorted.push_back(std::move(rows_[size_t(order[i])]));
    }
    rows_.swap(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newPosition[size_t(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
