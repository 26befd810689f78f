#pragma once

#include <QStringList>
#include <QTreeView>
#include <functional>
#include <vector>

#include "foundation/listview/TextWidths.h"

class ListModel;
class RowTable;

// The report-style list of every Doravist window: rows with a text, sub-items in
// further columns, a tag, text colours, optional tick boxes and column headers.
// Rows and columns are numbered from 1 as the windows count them; colours are
// 0x00BBGGRR values (or 0x800000nn system colours). Built on an item model, so a
// list of 100 000 rows fills, scrolls and sorts without a pause.
class ListView : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(bool Sorted READ isSorted WRITE setSorted)
    Q_PROPERTY(int SortKey READ sortKey WRITE setSortKey)
    Q_PROPERTY(int SortOrder READ sortOrder WRITE setSortOrder)
    Q_PROPERTY(bool Checkboxes READ checkboxes WRITE setCheckboxes)

public:
    static constexpr quint32 kNoColor = 0xFFFFFFFFu;
    // The text colour a row reports when none was set: the window text colour.
    static constexpr quint32 kDefaultForeColor = 0x80000008u;

    explicit ListView(QWidget* parent = nullptr);

    // Column headers, numbered from 1.
    int addColumn(const QString& header, int widthPixels = 100);
    int columnHeaderCount() const;
    QString columnHeader(int column) const;

    // Rows. Positions run from 1 to rowCount(); a position outside that range
    // reads as empty and is not written.
    void clear();
    // The same, handing over the rows' table emptied: the next rows can go into
    // the memory these took, and come back with appendRows.
    RowTable takeRows();
    void reserveRows(int count);
    // Adds a row at the end and returns its position (the new count).
    int addRow(const QString& text = {});
    // The whole row at once: cells[0] the text, cells[n] sub-item n, the text
    // colour for every cell (kNoColor for none).
    int addRow(const QStringList& cells, const QString& tag, quint32 color = kNoColor);
    // Appends the rows of a whole table at once, taking them over.
    void appendRows(RowTable&& rows);
    int rowCount() const;

    QString text(int row) const;
    void setText(int row, const QString& text);
    QString subItem(int row, int n) const;
    void setSubItem(int row, int n, const QString& text);
    // Column 0 is the row text, column n sub-item n.
    QString cellText(int row, int column) const;
    QString tag(int row) const;
    void setTag(int row, const QString& tag);

    quint32 foreColor(int row) const;
    void setForeColor(int row, quint32 color);
    quint32 subItemForeColor(int row, int n) const;
    void setSubItemForeColor(int row, int n, quint32 color);

    bool checkboxes() const;
    void setCheckboxes(bool on);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);

    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    // The selected row's position, 0 when no row is selected.
    int selectedRow() const;

    // Sorting. SortKey is the 0-based column (0 the row text), SortOrder 0
    // ascending, 1 descending. Setting Sorted true sorts the rows at once: with the
    // compare lent through setSortCompare when there is one, otherwise by the
    // cell texts of the SortKey column, ignoring case, in SortOrder.
    bool isSorted() const { return sorted_; }
    void setSorted(bool sorted);
    int sortKey() const { return sortKey_; }
    void setSortKey(int column) { sortKey_ = column; }
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    // Compares two rows by their 0-based positions as they stood when the sort
    // began: negative when the first goes first, positive when the second does,
    // 0 to keep their order. A lent compare decides the direction itself.
    using RowCompare = std::function<int(int first, int second)>;
    void setSortCompare(RowCompare compare);
    // Sorts the rows once with the given compare; rows it calls equal keep their order.
    void sortRows(const RowCompare& compare);

    // Widens or narrows every column to its widest cell, also fitting alsoFit[n]
    // as if it were one more cell of column n.
    void fitColumns(const QStringList& alsoFit);

    // The rows as the list holds them (for code that needs the row records).
    ListModel& rows() { return *model_; }
    const ListModel& rows() const { return *model_; }

signals:
    // A row chosen by the user: clicked (not on its tick box), or reached with
    // the keys.
    void itemClick(int row);
    // The user ticked or unticked a row's box.
    void itemCheck(int row);
    // The clicked header, numbered from 1.
    void columnClick(int column);
    void dblClick();
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in pixels.
    void mouseDown(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool validRow(int row) const;
    void sortByOwnTextCompare();
    void fitColumns(const std::vector<int>& columns, const QStringList& alsoFit);

    ListModel* model_;
    bool sorted_ = false;
    int sortKey_ = 0;
    int sortOrder_ = 0;
    RowCompare lentCompare_;
    int clickedRow_ = 0;            // the row the view reported clicked in this release
    bool tickedInRelease_ = false;  // whether that release ticked a box
    TextWidths textWidths_;         // kept between fittings
};
