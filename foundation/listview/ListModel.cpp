#include "foundation/listview/ListModel.h"

#include "foundation/ui/WindowsColor.h"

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
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return table_.text(row, column);
    case Qt::ForegroundRole: {
        const quint32 color = table_.color(row, column);
        return color != kNoColor ? QVariant(windows_color::toQColor(color)) : QVariant();
    }
    case Qt::CheckStateRole:
        if (checkboxes_ && column == 0)
            return table_.isChecked(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !checkboxes_ || index.column() != 0 || index.row() >= shown_)
        return false;
    table_.setChecked(index.row(), value.toInt() == Qt::Checked);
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
    table_.clear();
    shown_ = 0;
    endResetModel();
}

RowTable ListModel::takeAllRows()
{
    beginResetModel();
    RowTable taken = std::move(table_);
    taken.clear();
    shown_ = 0;
    endResetModel();
    return taken;
}

int ListModel::appendRow(const QStringList& cells, const QString& tag, quint32 color)
{
    table_.append(cells, tag, color);
    scheduleFlush();
    return table_.size();
}

void ListModel::appendRows(RowTable&& rows)
{
    table_.take(std::move(rows));
    flush();
}

void ListModel::scheduleFlush()
{
    if (!flushPending_) {
        flushPending_ = true;
        QTimer::singleShot(0, this, &ListModel::flush);
    }
}

void ListModel::flush()
{
    flushPending_ = false;
    const int total = table_.size();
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
    for (size_t i = 0; i < order.size(); ++i)
        newPosition[size_t(order[i])] = int(i);
    table_.reorder(order);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newPosition[size_t(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
