#include "foundation/core/access/IndexSample.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DatabaseFile.h"
#include "foundation/core/access/Recordset.h"

namespace index_sample {

namespace {

// The parts of SQLite's file format read here (its "Database File Format").
constexpr int kPageSizeAt = 16;       // two bytes; 1 stands for 65536
constexpr int kReservedBytesAt = 20;  // bytes at the end of each page not used for cells
constexpr quint8 kInteriorIndexPage = 0x02;
constexpr quint8 kLeafIndexPage = 0x0A;
// A level of the tree with more pages than this is not read: the level above
// it already divides the index finely enough.
constexpr size_t kMostPagesPerLevel = 512;
constexpr int kDeepestLevel = 20;
// Subtrees measured to learn how many entries lie between two sampled ones.
constexpr size_t kSubtreesMeasured = 3;

quint32 bigEndian(const uchar* at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | at[i];
    return value;
}

// SQLite's variable-length integer: up to nine bytes, seven bits each but the ninth's eight.
bool readVarint(const uchar*& at, const uchar* end, quint64& value)
{
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return false;
        const uchar byte = *at++;
        if (i == 8) {
            value = value << 8 | byte;
            return true;
        }
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return true;
}

// One value of a record of the given serial type, from `at` on.
bool readValue(quint64 type, const uchar*& at, const uchar* end, Value& value)
{
    static constexpr int kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    if (type == 0) {
        value.kind = Value::Null;
        return true;
    }
    if (type == 8 || type == 9) {
        value.kind = Value::Integer;
        value.integer = type == 9 ? 1 : 0;
        return true;
    }
    if (type <= 7) {
        const int bytes = type == 7 ? 8 : kIntegerBytes[type];
        if (end - at < bytes)
            return false;
        quint64 raw = 0;
        for (int i = 0; i < bytes; ++i)
            raw = raw << 8 | at[i];
        at += bytes;
        if (type == 7) {
            value.kind = Value::Real;
            std::memcpy(&value.real, &raw, sizeof raw);
            return true;
        }
        const int unused = 64 - 8 * bytes;  // the value is signed: extend its sign
        value.kind = Value::Integer;
        value.integer = unused == 0 ? qint64(raw) : qint64(raw << unused) >> unused;
        return true;
    }
    if (type < 12)
        return false;  // reserved
    const quint64 bytes = (type - 12) / 2;
    if (quint64(end - at) < bytes)
        return false;
    value.kind = type % 2 == 0 ? Value::Blob : Value::Text;
    value.bytes = QByteArray(reinterpret_cast<const char*>(at), qsizetype(bytes));
    at += bytes;
    return true;
}

// A record: the size of its header, the serial type of each value, the values.
bool readRecord(const uchar* at, const uchar* end, Entry& entry)
{
    const uchar* start = at;
    quint64 headerSize = 0;
    if (!readVarint(at, end, headerSize) || headerSize > quint64(end - start))
        return false;
    const uchar* headerEnd = start + headerSize;
    std::vector<quint64> types;
    while (at < headerEnd) {
        quint64 type = 0;
        if (!readVarint(at, headerEnd, type))
            return false;
        types.push_back(type);
    }
    at = headerEnd;
    entry.assign(types.size(), Value());
    for (size_t i = 0; i < types.size(); ++i) {
        if (!readValue(types[i], at, end, entry[i]))
            return false;
    }
    return !entry.empty();
}

struct Cell {
    quint32 child = 0;  // interior pages: the subtree of entries before this one
    Entry entry;
};

struct Page {
    bool leaf = false;
    std::vector<Cell> cells;
    quint32 lastChild = 0;  // interior pages: the subtree of entries after the last cell
};

class Tree {
public:
    Tree(Connection& connection, const QByteArray& header) : connection_(connection)
    {
        const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
        const quint32 size = bigEndian(bytes + kPageSizeAt, 2);
        pageSize_ = size == 1 ? 65536 : int(size);
        usable_ = pageSize_ - bytes[kReservedBytesAt];
    }

    bool valid() const { return pageSize_ >= 512 && usable_ >= 480; }

    std::optional<Page> read(quint32 number)
    {
        if (number == 0)
            return std::nullopt;
        bytes_.resize(pageSize_);
        if (!database_file::read(connection_, qint64(number - 1) * pageSize_, bytes_.data(), pageSize_))
            return std::nullopt;
        const auto* page = reinterpret_cast<const uchar*>(bytes_.constData());
        const uchar* end = page + usable_;
        const int at = number == 1 ? database_file::kHeaderSize : 0;
        Page read;
        const quint8 type = page[at];
        if (type != kInteriorIndexPage && type != kLeafIndexPage)
            return std::nullopt;
        read.leaf = type == kLeafIndexPage;
        const int headerSize = read.leaf ? 8 : 12;
        if (!read.leaf)
            read.lastChild = bigEndian(page + at + 8, 4);
        const quint32 count = bigEndian(page + at + 3, 2);
        if (at + headerSize + 2 * int(count) > usable_)
            return std::nullopt;
        read.cells.resize(count);
        for (quint32 i = 0; i < count; ++i) {
            const quint32 offset = bigEndian(page + at + headerSize + 2 * i, 2);
            if (offset >= quint32(usable_))
                return std::nullopt;
            const uchar* cell = page + offset;
            if (!read.leaf) {
                if (end - cell < 4)
                    return std::nullopt;
                read.cells[i].child = bigEndian(cell, 4);
                cell += 4;
            }
            quint64 payload = 0;
            if (!readVarint(cell, end, payload))
                return std::nullopt;
            const quint64 local = std::min<quint64>(localPayload(payload), quint64(end - cell));
            if (!readRecord(cell, cell + local, read.cells[i].entry))
                return std::nullopt;
        }
        return read;
    }

    // About how many entries the subtree under `page` holds, following its
    // middle children down to a leaf.
    std::optional<double> entriesUnder(quint32 page)
    {
        double entries = 0;
        double subtrees = 1;
        for (int level = 0; level < kDeepestLevel; ++level) {
            const std::optional<Page> read = this->read(page);
            if (!read)
                return std::nullopt;
            const double cells = double(read->cells.size());
            entries += subtrees * cells;
            if (read->leaf)
                return entries;
            subtrees *= cells + 1;
            page = read->cells.empty() ? read->lastChild : read->cells[read->cells.size() / 2].child;
        }
        return std::nullopt;
    }

private:
    // How much of a cell's payload stands on an index page; the rest is on
    // overflow pages (not read: an index's first columns stand in the part kept).
    quint64 localPayload(quint64 payload) const
    {
        const quint64 most = quint64(usable_ - 12) * 64 / 255 - 23;
        if (payload <= most)
            return payload;
        const quint64 least = quint64(usable_ - 12) * 32 / 255 - 23;
        const quint64 kept = least + (payload - least) % quint64(usable_ - 4);
        return kept <= most ? kept : least;
    }

    Connection& connection_;
    int pageSize_ = 0;
    int usable_ = 0;
    QByteArray bytes_;
};

// The index's root page, where its columns are ascending with the binary
// collation (the order compare() follows); 0 otherwise.
quint32 rootOf(Connection& connection, const QString& index)
{
    Recordset columns;
    columns.Open(QStringLiteral("select desc, coll, key from pragma_index_xinfo(?)"), connection, {index});
    if (columns.Eof())
        return 0;
    for (; !columns.Eof(); columns.MoveNext()) {
        if (columns.Text(QStringLiteral("key")) == u"1"
            && (columns.Text(QStringLiteral("desc")) != u"0"
                || columns.Text(QStringLiteral("coll")).compare(u"BINARY", Qt::CaseInsensitive) != 0))
            return 0;
    }
    Recordset root;
    root.Open(QStringLiteral("select rootpage from sqlite_master where type = 'index' and name = ?"), connection,
              {index});
    return root.Eof() ? 0 : quint32(root.Field(QStringLiteral("rootpage")).toLongLong());
}

}  // namespace

Value Value::text(const QString& text)
{
    Value value;
    value.kind = Text;
    value.bytes = text.toUtf8();
    return value;
}

int compare(const Value& a, const Value& b)
{
    const auto rank = [](Value::Kind kind) { return kind == Value::Real ? int(Value::Integer) : int(kind); };
    if (rank(a.kind) != rank(b.kind))
        return rank(a.kind) < rank(b.kind) ? -1 : 1;
    switch (a.kind) {
    case Value::Null:
        return 0;
    case Value::Integer:
    case Value::Real:
        if (a.kind == Value::Integer && b.kind == Value::Integer)
            return a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
        {
            const double x = a.kind == Value::Real ? a.real : double(a.integer);
            const double y = b.kind == Value::Real ? b.real : double(b.integer);
            return x < y ? -1 : x > y ? 1 : 0;
        }
    case Value::Text:
    case Value::Blob: {
        const int common = std::memcmp(a.bytes.constData(), b.bytes.constData(),
                                       size_t(std::min(a.bytes.size(), b.bytes.size())));
        if (common != 0)
            return common < 0 ? -1 : 1;
        return a.bytes.size() < b.bytes.size() ? -1 : a.bytes.size() > b.bytes.size() ? 1 : 0;
    }
    }
    return 0;
}

int comparePrefix(const Entry& entry, const Entry& prefix)
{
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (i >= entry.size())
            return -1;
        if (const int order = compare(entry[i], prefix[i]))
            return order;
    }
    return 0;
}

Sample take(Connection& connection, const QString& index, const Entry& lowest, const Entry& highest, int wanted)
{
    const QByteArray header = database_file::header(connection);
    if (header.isEmpty())
        return {};
    Tree tree(connection, header);
    const quint32 root = rootOf(connection, index);
    if (!tree.valid() || root == 0)
        return {};
    const auto within = [&](const Entry& entry) {
        return comparePrefix(entry, lowest) >= 0 && comparePrefix(entry, highest) <= 0;
    };
    // A subtree between two entries of its parent may hold entries within the
    // bounds unless the one after it is below them or the one before above them.
    const auto mayHoldSome = [&](const Entry* before, const Entry* after) {
        return !(after && comparePrefix(*after, lowest) < 0) && !(before && comparePrefix(*before, highest) > 0);
    };

    Sample sample;
    std::vector<quint32> level{root};
    for (int depth = 0; depth < kDeepestLevel; ++depth) {
        std::vector<quint32> below;
        size_t foundHere = 0;
        std::optional<bool> leaves;  // the tree's levels are all leaves or all interior pages
        for (const quint32 number : level) {
            const std::optional<Page> page = tree.read(number);
            if (!page || (leaves && *leaves != page->leaf))
                return {};
            leaves = page->leaf;
            const Entry* before = nullptr;
            for (const Cell& cell : page->cells) {
                if (!page->leaf && mayHoldSome(before, &cell.entry))
                    below.push_back(cell.child);
                if (within(cell.entry)) {
                    sample.entries.push_back(cell.entry);
                    ++foundHere;
                }
                before = &cell.entry;
            }
            if (!page->leaf && mayHoldSome(before, nullptr))
                below.push_back(page->lastChild);
        }
        if (below.empty()) {
            // Every entry within the bounds has been read.
            sample.entriesPerStep = 1;
            break;
        }
        if (foundHere >= size_t(wanted) || below.size() > kMostPagesPerLevel) {
            // Between two entries of this level lies one subtree of the next.
            double measured = 0;
            const size_t subtrees = std::min(kSubtreesMeasured, below.size());
            for (size_t i = 0; i < subtrees; ++i) {
                const std::optional<double> entries = tree.entriesUnder(below[i * below.size() / subtrees]);
                if (!entries)
                    return {};
                measured += *entries;
            }
            sample.entriesPerStep = 1 + measured / double(subtrees);
            break;
        }
        level = std::move(below);
    }
    std::sort(sample.entries.begin(), sample.entries.end(), [](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](const Value& x, const Value& y) { return compare(x, y) < 0; });
    });
    return sample;
}

}  // namespace index_sample
