#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "foundation/core/rows/SystemMemory.h"

// The rows of a list, kept compactly: a row's cells and its tag are one block of
// UTF-8 in a shared arena, beside them the row's text colour and tick. A list of a
// million rows costs little more than its text, fills by copying the bytes a
// query gives, and is freed in a few large pieces. Texts become QStrings only
// when read: for the rows the view paints, or when a caller asks. Emptied, a
// table keeps the memory its last filling used, for the next: a list reloaded
// again and again neither gives its memory back nor has it handed out anew.
//
// Rows are numbered from 0 here; cell 0 is the row text, cell n sub-item n.
class RowSnapshot;

namespace row_block {

// A row's block: the cell count, the end offset of each cell and of the tag (the
// tag stands after the last cell), then the bytes. Slot n is cell n; the slot
// after the last cell is the tag.
inline QByteArrayView slot(const quint32* block, quint32 slot)
{
    const char* text = reinterpret_cast<const char*>(block + block[0] + 2);
    const quint32 start = slot == 0 ? 0 : block[slot];
    return QByteArrayView(text + start, qsizetype(block[1 + slot] - start));
}

}  // namespace row_block

class RowTable {
public:
    // A colour value that was never set: the cell is drawn in the view's text colour.
    static constexpr quint32 kNoColor = 0xFFFFFFFFu;

    RowTable() = default;
    // A table moved from is empty and can be filled again.
    RowTable(RowTable&& other) noexcept { *this = std::move(other); }
    RowTable& operator=(RowTable&& other) noexcept;
    RowTable(const RowTable&) = delete;
    RowTable& operator=(const RowTable&) = delete;

    int size() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    // Empties the table; the memory the rows took since the last clear() is kept
    // for the rows that come next (but what a snapshot still holds), any beyond
    // that is given back.
    void clear();
    void reserve(int rows) { rows_.reserve(size_t(rows)); }

    // Appends a row of UTF-8 cells (at least one: none makes one empty cell),
    // its tag, and the text colour of those cells (kNoColor for none). Returns the
    // row's number.
    int append(std::span<const QByteArrayView> cells, QByteArrayView tag, quint32 color = kNoColor);
    int append(const QStringList& cells, const QString& tag, quint32 color = kNoColor);
    // Appends every row of `other`, emptying it; the memory `other` keeps for
    // later rows (its chunks and the room of its row list) becomes this table's too.
    // Where the memory runs out it throws std::bad_alloc and leaves both as they were.
    void take(RowTable&& other);
    // Deals the memory this empty table keeps among `count` new empty tables,
    // to be filled side by side and taken back into one (take) afterwards; this
    // table keeps nothing. Filled the same way again, the tables need no new
    // memory: each gets the room for rows one of them had before.
    std::vector<RowTable> splitKeptMemory(int count);

    // How many cells the row holds; a cell beyond them reads empty.
    int cellCount(int row) const { return int(rows_[size_t(row)].block[0]); }
    QByteArrayView utf8(int row, int column) const
    {
        const Row& record = rows_[size_t(row)];
        if (column < 0 || quint32(column) >= record.block[0])
            return {};
        return slot(record, quint32(column));
    }
    QString text(int row, int column) const { return QString::fromUtf8(utf8(row, column)); }
    QString tag(int row) const;
    // Sets a cell, adding empty cells up to it when the row has fewer.
    void setText(int row, int column, const QString& text);
    void setTag(int row, const QString& tag);

    // The text colour of a cell; kNoColor where none was set.
    quint32 color(int row, int column) const;
    void setColor(int row, int column, quint32 color);

    bool isChecked(int row) const { return rows_[size_t(row)].checked; }
    void setChecked(int row, bool checked) { rows_[size_t(row)].checked = checked; }

    // Puts the rows in the given order: order[i] is the old number of the row
    // that becomes row i.
    void reorder(const std::vector<int>& order);

    // The ticked rows, in the table's order, as a snapshot of their own.
    RowSnapshot checkedRows() const;
    // The given rows, in the given order.
    RowSnapshot snapshot(std::span<const int> rows) const;

private:
    // A row: its block (row_block::slot reads it) and what stands beside it.
    struct Row {
        const quint32* block = nullptr;
        quint32 color = kNoColor;  // the colour of cells 0 up to colorSpan - 1
        quint16 colorSpan = 0;
        bool checked = false;
        // Once the cells' colours differ: one per cell, kNoColor for none.
        std::unique_ptr<std::vector<quint32>> cellColors;
    };

    // Copies the cells and the tag into a new block of the arena.
    const quint32* store(std::span<const QByteArrayView> cells, QByteArrayView tag);
    // The row's cells and tag with one cell or the tag replaced.
    void restore(int row, int column, const QByteArray& replacement);
    static QByteArrayView slot(const Row& row, quint32 slot) { return row_block::slot(row.block, slot); }
    char* allocate(size_t bytes);

    struct Chunk {
        // Shared with the snapshots taken of the table, which keep the bytes of
        // their rows however the table changes after.
        std::shared_ptr<char[]> bytes;
        size_t size = 0;
    };

    // The rows and the chunks take their memory from the system (SystemMemory.h):
    // a long list is filled on threads of its own. The lists of row lists and of
    // chunks take theirs there too, so that all the memory the table takes comes
    // from one place, where a test can make it run out.
    using Rows = std::vector<Row, system_memory::Allocator<Row>>;
    using RowLists = std::vector<Rows, system_memory::Allocator<Rows>>;
    using Chunks = std::vector<Chunk, system_memory::Allocator<Chunk>>;
    Rows rows_;
    // Empty row lists of tables taken in, kept for the tables a split deals out.
    RowLists spareRows_;
    Chunks chunks_;
    size_t chunksInUse_ = 0;  // the first chunks hold rows; the rest wait to be used again
    char* free_ = nullptr;
    size_t left_ = 0;
    size_t nextChunk_ = 0;
    // Texts being encoded for append, and their places.
    std::vector<char> scratch_;
    std::vector<QByteArrayView> scratchViews_;
};

// Rows of a table as they stood when the snapshot was taken, read-only. It
// shares the table's storage instead of copying the rows, and keeps what it
// shares alive: the table may be changed, cleared or destroyed meanwhile.
class RowSnapshot {
public:
    int size() const { return int(blocks_.size()); }
    int cellCount(int row) const { return int(blocks_[size_t(row)][0]); }
    QByteArrayView utf8(int row, int column) const
    {
        const quint32* block = blocks_[size_t(row)];
        if (column < 0 || quint32(column) >= block[0])
            return {};
        return row_block::slot(block, quint32(column));
    }

private:
    friend class RowTable;
    std::vector<std::shared_ptr<char[]>> chunks_;
    std::vector<const quint32*> blocks_;
};
