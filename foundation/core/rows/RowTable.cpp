#include "foundation/core/rows/RowTable.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Arena pieces grow from small (the short lists of the definitions windows)
// to a size where a long list needs only a few of them.
constexpr size_t kFirstChunk = 4 * 1024;
constexpr size_t kLargestChunk = 1024 * 1024;

// Copies a cell's bytes. Cells are short: a few fixed-size moves cost less
// than a call that first finds out how long they are.
inline void copyBytes(char* to, const char* from, size_t count)
{
    if (count > 64) {
        std::memcpy(to, from, count);
    } else if (count > 32) {
        // The first two sixteens and the last two, overlapping.
        std::memcpy(to, from, 32);
        std::memcpy(to + count - 32, from + count - 32, 32);
    } else if (count > 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + count - 16, from + count - 16, 16);
    } else if (count >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + count - 4, from + count - 4, 4);
    } else {
        for (size_t i = 0; i < count; ++i)
            to[i] = from[i];
    }
}

}  // namespace

RowTable& RowTable::operator=(RowTable&& other) noexcept
{
    rows_ = std::exchange(other.rows_, Rows());
    spareRows_ = std::exchange(other.spareRows_, RowLists());
    chunks_ = std::exchange(other.chunks_, Chunks());
    chunksInUse_ = std::exchange(other.chunksInUse_, 0);
    free_ = std::exchange(other.free_, nullptr);
    left_ = std::exchange(other.left_, 0);
    nextChunk_ = std::exchange(other.nextChunk_, 0);
    scratch_ = std::exchange(other.scratch_, std::vector<char>());
    scratchViews_ = std::exchange(other.scratchViews_, std::vector<QByteArrayView>());
    return *this;
}

void RowTable::clear()
{
    // Nothing taken since the last clear: what that one kept stays kept.
    if (rows_.empty() && chunksInUse_ == 0)
        return;
    // Room for as many rows as the last filling held; a table that held far
    // more before gives the rest back.
    const size_t held = rows_.size();
    rows_.clear();
    const auto farMoreThanHeld = [held](const Rows& rows) { return rows.capacity() > 2 * held + 1024; };
    if (farMoreThanHeld(rows_))
        rows_ = Rows();
    std::erase_if(spareRows_, farMoreThanHeld);
    chunks_.resize(chunksInUse_);
    // A chunk a snapshot still reads is left to the snapshot, never written again.
    std::erase_if(chunks_, [](const Chunk& chunk) { return chunk.bytes.use_count() > 1; });
    chunksInUse_ = 0;
    free_ = nullptr;
    left_ = 0;
}

char* RowTable::allocate(size_t bytes)
{
    bytes = (bytes + 3) & ~size_t(3);  // blocks start on a 4-byte boundary
    while (bytes > left_) {
        if (chunksInUse_ == chunks_.size()) {
            nextChunk_ = std::min(kLargestChunk, std::max(kFirstChunk, nextChunk_ * 2));
            const size_t size = std::max(nextChunk_, bytes);
            chunks_.push_back({std::shared_ptr<char[]>(static_cast<char*>(system_memory::take(size)),
                                                       [size](char* bytes) { system_memory::give(bytes, size); }),
                               size});
        }
        // The next chunk: a new one, or one kept from before.
        const Chunk& chunk = chunks_[chunksInUse_++];
        free_ = chunk.bytes.get();
        left_ = chunk.size;
    }
    char* at = free_;
    free_ += bytes;
    left_ -= bytes;
    return at;
}

const quint32* RowTable::store(std::span<const QByteArrayView> cells, QByteArrayView tag)
{
    const QByteArrayView empty[] = {QByteArrayView()};
    if (cells.empty())
        cells = empty;
    const size_t count = cells.size();
    size_t textBytes = size_t(tag.size());
    for (const QByteArrayView cell : cells)
        textBytes += size_t(cell.size());
    const size_t headerBytes = (count + 2) * sizeof(quint32);
    auto* block = reinterpret_cast<quint32*>(allocate(headerBytes + textBytes));
    block[0] = quint32(count);
    char* text = reinterpret_cast<char*>(block + count + 2);
    quint32 end = 0;
    const auto put = [&](QByteArrayView bytes, size_t slot) {
        copyBytes(text + end, bytes.data(), size_t(bytes.size()));
        end += quint32(bytes.size());
        block[1 + slot] = end;
    };
    for (size_t i = 0; i < count; ++i)
        put(cells[i], i);
    put(tag, count);
    return block;
}

int RowTable::append(std::span<const QByteArrayView> cells, QByteArrayView tag, quint32 color)
{
    Row row;
    row.block = store(cells, tag);
    if (color != kNoColor) {
        row.color = color;
        row.colorSpan = quint16(std::min<quint32>(row.block[0], 0xFFFF));
    }
    rows_.push_back(std::move(row));
    return size() - 1;
}

int RowTable::append(const QStringList& cells, const QString& tag, quint32 color)
{
    // Every text encoded into one reused buffer, then copied into the arena once.
    QStringEncoder encoder(QStringEncoder::Utf8);
    qsizetype room = encoder.requiredSpace(tag.size());
    for (const QString& cell : cells)
        room += encoder.requiredSpace(cell.size());
    if (scratch_.size() < size_t(room))
        scratch_.resize(size_t(room));
    std::vector<QByteArrayView>& views = scratchViews_;
    views.clear();
    char* at = scratch_.data();
    for (qsizetype i = 0; i <= cells.size(); ++i) {
        char* end = encoder.appendToBuffer(at, i < cells.size() ? QStringView(cells[i]) : QStringView(tag));
        views.emplace_back(at, end - at);
        at = end;
    }
    const QByteArrayView tagBytes = views.back();
    views.pop_back();
    return append(views, tagBytes, color);
}

void RowTable::take(RowTable&& other)
{
    // All the memory the take needs is had first, while both tables are as they
    // were: should the system have none, neither has changed. What follows only
    // moves what both hold into the room made for it, which cannot fail.
    RowLists spares;
    spares.reserve(spareRows_.size() + other.spareRows_.size() + 1);
    const bool nothingStoredHere = chunks_.empty();
    Chunks chunks;
    if (!nothingStoredHere) {
        rows_.reserve(rows_.size() + other.rows_.size());
        chunks.reserve(chunks_.size() + other.chunks_.size());
    }
    for (Rows& spare : spareRows_)
        spares.push_back(std::move(spare));
    for (Rows& spare : other.spareRows_)
        spares.push_back(std::move(spare));

    if (nothingStoredHere) {
        // Its rows become this table's, this one's row list a spare.
        if (rows_.capacity() > 0)
            spares.push_back(std::move(rows_));
        *this = std::move(other);
        spareRows_ = std::move(spares);
        return;
    }
    for (Row& row : other.rows_)
        rows_.push_back(std::move(row));
    other.rows_.clear();
    spares.push_back(std::move(other.rows_));
    spareRows_ = std::move(spares);
    // Its chunks holding rows go after ours; their free rest is not used again.
    // The chunks waiting for use, ours and its, stay last.
    for (size_t i = 0; i < chunksInUse_; ++i)
        chunks.push_back(std::move(chunks_[i]));
    for (size_t i = 0; i < other.chunksInUse_; ++i)
        chunks.push_back(std::move(other.chunks_[i]));
    const size_t inUse = chunks.size();
    for (size_t i = chunksInUse_; i < chunks_.size(); ++i)
        chunks.push_back(std::move(chunks_[i]));
    for (size_t i = other.chunksInUse_; i < other.chunks_.size(); ++i)
        chunks.push_back(std::move(other.chunks_[i]));
    chunks_ = std::move(chunks);
    chunksInUse_ = inUse;
    nextChunk_ = std::max(nextChunk_, other.nextChunk_);
    other = RowTable();
}

std::vector<RowTable> RowTable::splitKeptMemory(int count)
{
    clear();
    std::vector<RowTable> tables(size_t(std::max(1, count)));
    for (size_t i = 0; i < chunks_.size(); ++i)
        tables[i % tables.size()].chunks_.push_back(std::move(chunks_[i]));
    for (RowTable& table : tables)
        table.nextChunk_ = nextChunk_;
    tables.front().rows_ = std::move(rows_);
    // The largest rooms for the tables after the first; any more are let go.
    std::sort(spareRows_.begin(), spareRows_.end(),
              [](const Rows& a, const Rows& b) { return a.capacity() > b.capacity(); });
    for (size_t i = 1; i < tables.size() && i - 1 < spareRows_.size(); ++i)
        tables[i].rows_ = std::move(spareRows_[i - 1]);
    *this = RowTable();
    return tables;
}

QString RowTable::tag(int row) const
{
    const Row& record = rows_[size_t(row)];
    return QString::fromUtf8(slot(record, record.block[0]));
}

void RowTable::restore(int row, int column, const QByteArray& replacement)
{
    const Row& record = rows_[size_t(row)];
    const int count = int(record.block[0]);
    // column -1 stands for the tag.
    std::vector<QByteArrayView> cells(size_t(std::max(count, column + 1)));
    for (int i = 0; i < count; ++i)
        cells[size_t(i)] = slot(record, quint32(i));
    QByteArrayView tag = slot(record, quint32(count));
    if (column < 0)
        tag = replacement;
    else
        cells[size_t(column)] = replacement;
    // The old block stays in the arena until the table is cleared: changes are rare.
    rows_[size_t(row)].block = store(cells, tag);
}

void RowTable::setText(int row, int column, const QString& text)
{
    if (column >= 0)
        restore(row, column, text.toUtf8());
}

void RowTable::setTag(int row, const QString& tag)
{
    restore(row, -1, tag.toUtf8());
}

quint32 RowTable::color(int row, int column) const
{
    const Row& record = rows_[size_t(row)];
    if (column < 0)
        return kNoColor;
    if (record.cellColors)
        return size_t(column) < record.cellColors->size() ? (*record.cellColors)[size_t(column)] : kNoColor;
    return column < record.colorSpan ? record.color : kNoColor;
}

void RowTable::setColor(int row, int column, quint32 color)
{
    if (column < 0)
        return;
    Row& record = rows_[size_t(row)];
    if (!record.cellColors) {
        // One colour over the first cells stays that: the usual case, a whole row in one colour.
        const bool extendsRun = column == record.colorSpan && (record.colorSpan == 0 || color == record.color)
                                && color != kNoColor && column < 0xFFFF;
        if (extendsRun) {
            record.color = color;
            record.colorSpan = quint16(column + 1);
            return;
        }
        if (column < record.colorSpan && color == record.color)
            return;
        record.cellColors = std::make_unique<std::vector<quint32>>(size_t(std::max<int>(record.colorSpan, column + 1)),
                                                                   kNoColor);
        std::fill_n(record.cellColors->begin(), record.colorSpan, record.color);
    }
    if (record.cellColors->size() <= size_t(column))
        record.cellColors->resize(size_t(column) + 1, kNoColor);
    (*record.cellColors)[size_t(column)] = color;
}

void RowTable::reorder(const std::vector<int>& order)
{
    Rows sorted;
    sorted.reserve(rows_.size());
    for (const int old : order)
        sorted.push_back(std::move(rows_[size_t(old)]));
    rows_.swap(sorted);
}

RowSnapshot RowTable::checkedRows() const
{
    std::vector<int> checked;
    for (int row = 0; row < size(); ++row) {
        if (rows_[size_t(row)].checked)
            checked.push_back(row);
    }
    return snapshot(checked);
}

RowSnapshot RowTable::snapshot(std::span<const int> rows) const
{
    RowSnapshot taken;
    taken.chunks_.reserve(chunksInUse_);
    for (size_t i = 0; i < chunksInUse_; ++i)
        taken.chunks_.push_back(chunks_[i].bytes);
    taken.blocks_.reserve(rows.size());
    for (const int row : rows)
        taken.blocks_.push_back(rows_[size_t(row)].block);
    return taken;
}
