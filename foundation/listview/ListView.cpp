#include "foundation/listview/ListView.h"

#include "foundation/core/rows/RowTable.h"
#include "foundation/core/sort/StableSort.h"
#include "foundation/listview/ListModel.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

namespace {

int visualBasicButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int visualBasicShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

ListView::ListView(QWidget* parent) : QTreeView(parent), model_(new ListModel(this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) { emit columnClick(section + 1); });
    // A click is told after the view has done with it (mouseReleaseEvent): a
    // click that ticked a box was a tick, not a click on the row.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            clickedRow_ = index.row() + 1;
    });
    connect(model_, &ListModel::rowChecked, this, [this](int position) {
        tickedInRelease_ = true;
        emit itemCheck(position + 1);
    });
}

int ListView::addColumn(const QString& header, int widthPixels)
{
    model_->addColumn(header);
    const int column = model_->columns() - 1;
    setColumnWidth(column, std::max(0, widthPixels));
    return column + 1;
}

int ListView::columnHeaderCount() const
{
    return model_->columns();
}

QString ListView::columnHeader(int column) const
{
    return model_->header(column - 1);
}

void ListView::clear()
{
    model_->removeAllRows();
}

RowTable ListView::takeRows()
{
    return model_->takeAllRows();
}

void ListView::reserveRows(int count)
{
    model_->reserve(count);
}

int ListView::addRow(const QString& text)
{
    return model_->appendRow(QStringList{text}, QString(), kNoColor);
}

int ListView::addRow(const QStringList& cells, const QString& tag, quint32 color)
{
    return model_->appendRow(cells, tag, color);
}

void ListView::appendRows(RowTable&& rows)
{
    model_->appendRows(std::move(rows));
}

int ListView::rowCount() const
{
    return model_->rows();
}

bool ListView::validRow(int row) const
{
    return row >= 1 && row <= model_->rows();
}

QString ListView::text(int row) const
{
    return cellText(row, 0);
}

void ListView::setText(int row, const QString& text)
{
    setSubItem(row, 0, text);
}

QString ListView::subItem(int row, int n) const
{
    return n >= 1 ? cellText(row, n) : QString();
}

void ListView::setSubItem(int row, int n, const QString& text)
{
    if (!validRow(row) || n < 0)
        return;
    model_->tableForChange().setText(row - 1, n, text);
    model_->cellChanged(row - 1, n, Qt::DisplayRole);
}

QString ListView::cellText(int row, int column) const
{
    if (!validRow(row) || column < 0)
        return {};
    return model_->table().text(row - 1, column);
}

QString ListView::tag(int row) const
{
    return validRow(row) ? model_->table().tag(row - 1) : QString();
}

void ListView::setTag(int row, const QString& tag)
{
    if (validRow(row))
        model_->tableForChange().setTag(row - 1, tag);
}

quint32 ListView::foreColor(int row) const
{
    return subItemForeColor(row, 0);
}

void ListView::setForeColor(int row, quint32 color)
{
    setSubItemForeColor(row, 0, color);
}

quint32 ListView::subItemForeColor(int row, int n) const
{
    if (!validRow(row) || n < 0)
        return kDefaultForeColor;
    const quint32 color = model_->table().color(row - 1, n);
    return color == kNoColor ? kDefaultForeColor : color;
}

void ListView::setSubItemForeColor(int row, int n, quint32 color)
{
    if (!validRow(row) || n < 0)
        return;
    model_->tableForChange().setColor(row - 1, n, color);
    model_->cellChanged(row - 1, n, Qt::ForegroundRole);
}

bool ListView::checkboxes() const
{
    return model_->checkboxes();
}

void ListView::setCheckboxes(bool on)
{
    model_->setCheckboxes(on);
}

bool ListView::isChecked(int row) const
{
    return validRow(row) && model_->table().isChecked(row - 1);
}

void ListView::setChecked(int row, bool checked)
{
    if (!validRow(row))
        return;
    model_->tableForChange().setChecked(row - 1, checked);
    model_->cellChanged(row - 1, 0, Qt::CheckStateRole);
}

bool ListView::isSelected(int row) const
{
    if (!validRow(row) || row > model_->rowCount())
        return false;
    return selectionModel()->isRowSelected(row - 1, {});
}

void ListView::setSelected(int row, bool selected)
{
    if (!validRow(row))
        return;
    model_->flush();
    const QModelIndex index = model_->index(row - 1, 0);
    if (selected)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

int ListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void ListView::setSorted(bool sorted)
{
    sorted_ = sorted;
    if (!sorted)
        return;
    if (lentCompare_)
        sortRows(lentCompare_);
    else
        sortByOwnTextCompare();
}

void ListView::setSortCompare(RowCompare compare)
{
    lentCompare_ = std::move(compare);
}

void ListView::sortRows(const RowCompare& compare)
{
    const int count = model_->rows();
    if (count < 2)
        return;
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    stableMergeSort(order, compare);
    model_->reorder(order);
}

void ListView::sortByOwnTextCompare()
{
    // The list's own order: the cell texts by the user's collation, ignoring case.
    QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(model_->rows()));
    for (int i = 0; i < model_->rows(); ++i)
        keys.push_back(collator.sortKey(model_->table().text(i, sortKey_)));
    const int direction = sortOrder_ == 0 ? 1 : -1;
    sortRows([&](int a, int b) { return direction * keys[size_t(a)].compare(keys[size_t(b)]); });
}

void ListView::fitColumns(const QStringList& alsoFit)
{
    std::vector<int> columns(size_t(model_->columns()));
    for (size_t column = 0; column < columns.size(); ++column)
        columns[column] = int(column);
    fitColumns(columns, alsoFit);
}

void ListView::fitColumns(const std::vector<int>& columns, const QStringList& alsoFit)
{
    textWidths_.useFont(font());
    const std::vector<int> widths = textWidths_.widest(model_->table(), columns, alsoFit);
    // Room the view draws around a cell's text: the focus margins, and the tick box
    // in the first column.
    const int margins = (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) * 2 + 8;
    const int tickBox = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this)
                        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this) + 4;
    for (size_t i = 0; i < columns.size(); ++i)
        setColumnWidth(columns[i], widths[i] + margins + (columns[i] == 0 && model_->checkboxes() ? tickBox : 0));
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // The row under the pointer is selected first, so a handler of the press
    // sees the row that was clicked as the selected row.
    QTreeView::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    emit mouseDown(visualBasicButton(event->button()), visualBasicShift(event->modifiers()), at.x(), at.y());
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    clickedRow_ = 0;
    tickedInRelease_ = false;
    QTreeView::mouseReleaseEvent(event);
    if (clickedRow_ > 0 && !tickedInRelease_)
        emit itemClick(clickedRow_);
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    // Space ticks the row of the current cell, whichever column that cell is in:
    // the tick belongs to the row, though its box is drawn in the first column.
    const bool tickKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    const QModelIndex current = currentIndex();
    if (tickKey && event->modifiers() == Qt::NoModifier && model_->checkboxes() && current.isValid()) {
        const QModelIndex box = model_->index(current.row(), 0);
        const bool ticked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model_->setData(box, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        event->accept();
        return;
    }
    // Moving the selection with the keys (arrows, pages, a typed letter) is
    // choosing that row as a click does.
    const int before = selectedRow();
    QTreeView::keyPressEvent(event);
    const int after = selectedRow();
    if (after > 0 && after != before)
        emit itemClick(after);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    emit dblClick();
}
