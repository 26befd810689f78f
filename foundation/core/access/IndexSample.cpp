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
    for (int i = 0; i < 8; ++i) {
        if (at >= end)
            return false;
        const uchar byte = *at++;
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    if (at >= end)
        return false;
    value = value << 8 | *at++;
    return true;
}

// A value as it stands in a page read: its bytes stay in the page.
struct Field {
    Value::Kind kind = Value::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView bytes;
};
using Fields = std::vector<Field>;

Field fieldOf(const Value& value)
{
    return {value.kind, value.integer, value.real, QByteArrayView(value.bytes)};
}

Fields fieldsOf(const Entry& entry)
{
    Fields fields;
    for (const Value& value : entry)
        fields.push_back(fieldOf(value));
    return fields;
}

Entry entryOf(const Fields& fields)
{
    Entry entry(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        entry[i] = {fields[i].kind, fields[i].integer, fields[i].real, fields[i].bytes.toByteArray()};
    return entry;
}

// As SQLite orders values with the binary collation: NULL, numbers (integers
// and reals by value), texts, blobs; texts and blobs byte by byte.
int compareFields(const Field& a, const Field& b)
{
    const auto order = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    const auto rank = [](Value::Kind kind) { return kind == Value::Real ? int(Value::Integer) : int(kind); };
    if (rank(a.kind) != rank(b.kind))
        return order(rank(a.kind), rank(b.kind));
    if (a.kind == Value::Null)
        return 0;
    if (a.kind == Value::Integer && b.kind == Value::Integer)
        return order(a.integer, b.integer);
    if (rank(a.kind) == Value::Integer) {
        const auto number = [](const Field& field) {
            return field.kind == Value::Real ? field.real : double(field.integer);
        };
        return order(number(a), number(b));
    }
    const int common = std::memcmp(a.bytes.data(), b.bytes.data(), size_t(std::min(a.bytes.size(), b.bytes.size())));
    return common != 0 ? order(common, 0) : order(a.bytes.size(), b.bytes.size());
}

int comparePrefixFields(const Fields& entry, const Fields& prefix)
{
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (i >= entry.size())
            return -1;
        if (const int order = compareFields(entry[i], prefix[i]))
            return order;
    }
    return 0;
}

// One value of a record of the given serial type, from `at` on.
bool readField(quint64 type, const uchar*& at, const uchar* end, Field& field)
{
    static constexpr int kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    field = Field();
    if (type == 0)
        return true;
    if (type == 8 || type == 9) {
        field.kind = Value::Integer;
        field.integer = type == 9 ? 1 : 0;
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
            field.kind = Value::Real;
            std::memcpy(&field.real, &raw, sizeof raw);
            return true;
        }
        const int unused = 64 - 8 * bytes;  // the value is signed: extend its sign
        field.kind = Value::Integer;
        field.integer = unused == 0 ? qint64(raw) : qint64(raw << unused) >> unused;
        return true;
    }
    if (type < 12)
        return false;  // reserved
    const quint64 bytes = (type - 12) / 2;
    if (quint64(end - at) < bytes)
        return false;
    field.kind = type % 2 == 0 ? Value::Blob : Value::Text;
    field.bytes = QByteArrayView(reinterpret_cast<const char*>(at), qsizetype(bytes));
    at += bytes;
    return true;
}

// A record: the size of its header, the serial type of each value, the values.
bool readRecord(const uchar* at, const uchar* end, Fields& fields)
{
    const uchar* start = at;
    quint64 headerSize = 0;
    if (!readVarint(at, end, headerSize) || headerSize > quint64(end - start))
        return false;
    const uchar* types = at;
    const uchar* headerEnd = start + headerSize;
    at = headerEnd;
    fields.clear();
    while (types < headerEnd) {
        quint64 type = 0;
        if (!readVarint(types, headerEnd, type))
            return false;
        fields.emplace_back();
        if (!readField(type, at, end, fields.back()))
            return false;
    }
    return !fields.empty();
}

// A page of the index as read, valid until the next page is read.
class PageView {
public:
    bool leaf = false;
    quint32 count = 0;
    quint32 lastChild = 0;  // interior pages: the subtree of entries after the last cell

    // Interior pages: the subtree of entries before cell `i`.
    quint32 child(quint32 i) const { return bigEndian(cell(i), 4); }

    // False where the cell does not read as a record, also where it runs onto
    // overflow pages (see localPayload).
    bool fields(quint32 i, Fields& into) const
    {
        const uchar* at = cell(i) + (leaf ? 0 : 4);  // within the page: read() checked where cells start
        quint64 payload = 0;
        if (!readVarint(at, end_, payload))
            return false;
        const quint64 local = std::min<quint64>(localPayload(payload), quint64(end_ - at));
        return readRecord(at, at + local, into);
    }

private:
    friend class Tree;
    const uchar* cell(quint32 i) const { return page_ + cellOffsets_[i]; }

    // How much of a cell's payload stands on an index page. The rest stands on
    // overflow pages, which are not read: a cell read that runs onto them does
    // not read as a record (its record ends past the part read), and the whole
    // sample is nothing.
    quint64 localPayload(quint64 payload) const
    {
        const quint64 most = quint64(usable_ - 12) * 64 / 255 - 23;
        if (payload <= most)
            return payload;
        const quint64 least = quint64(usable_ - 12) * 32 / 255 - 23;
        const quint64 kept = least + (payload - least) % quint64(usable_ - 4);
        return kept <= most ? kept : least;
    }

    const uchar* page_ = nullptr;
    const uchar* end_ = nullptr;
    int usable_ = 0;
    std::vector<quint16> cellOffsets_;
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

    const PageView* read(quint32 number)
    {
        if (number == 0)
            return nullptr;
        bytes_.resize(pageSize_);
        if (!database_file::read(connection_, qint64(number - 1) * pageSize_, bytes_.data(), pageSize_))
            return nullptr;
        const auto* page = reinterpret_cast<const uchar*>(bytes_.constData());
        const int at = number == 1 ? database_file::kHeaderSize : 0;
        const quint8 type = page[at];
        if (type != kInteriorIndexPage && type != kLeafIndexPage)
            return nullptr;
        view_.leaf = type == kLeafIndexPage;
        const int headerSize = view_.leaf ? 8 : 12;
        view_.lastChild = view_.leaf ? 0 : bigEndian(page + at + 8, 4);
        view_.count = bigEndian(page + at + 3, 2);
        if (at + headerSize + 2 * int(view_.count) > usable_)
            return nullptr;
        view_.page_ = page;
        view_.end_ = page + usable_;
        view_.usable_ = usable_;
        view_.cellOffsets_.resize(view_.count);
        for (quint32 i = 0; i < view_.count; ++i) {
            const quint32 offset = bigEndian(page + at + headerSize + 2 * i, 2);
            if (offset + (view_.leaf ? 1 : 5) > quint32(usable_))
                return nullptr;
            view_.cellOffsets_[i] = quint16(offset);
        }
        return &view_;
    }

    // About how many entries the subtree under `page` holds, following its
    // middle children down to a leaf.
    std::optional<double> entriesUnder(quint32 page)
    {
        double entries = 0;
        double subtrees = 1;
        for (int level = 0; level < kDeepestLevel; ++level) {
            const PageView* read = this->read(page);
            if (!read)
                return std::nullopt;
            entries += subtrees * double(read->count);
            if (read->leaf)
                return entries;
            subtrees *= double(read->count) + 1;
            page = read->count == 0 ? read->lastChild : read->child(read->count / 2);
        }
        return std::nullopt;
    }

private:
    Connection& connection_;
    int pageSize_ = 0;
    int usable_ = 0;
    QByteArray bytes_;
    PageView view_;
};

// Entries met in order, of which every stride-th is kept: as many as come,
// the stride doubles (every other kept one let go) whenever `most` are kept.
class EvenSample {
public:
    explicit EvenSample(size_t most) : most_(std::max<size_t>(most, 2)) {}

    // Whether the next entry met is kept; meet() it either way.
    bool keepsNext() const { return met_ % stride_ == 0; }
    void meet(const Fields* kept)
    {
        ++met_;
        if (!kept)
            return;
        entries_.push_back(entryOf(*kept));
        if (entries_.size() < most_)
            return;
        for (size_t i = 1; 2 * i < entries_.size(); ++i)
            entries_[i] = std::move(entries_[2 * i]);
        entries_.resize((entries_.size() + 1) / 2);
        stride_ *= 2;
    }

    size_t met() const { return met_; }
    size_t stride() const { return stride_; }
    std::vector<Entry>& entries() { return entries_; }

private:
    size_t most_;
    size_t met_ = 0;
    size_t stride_ = 1;
    std::vector<Entry> entries_;
};

// The index's root page, where its columns are ascending with the binary
// collation (the order compareFields() follows); 0 otherwise.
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

int comparePrefix(const Entry& entry, const Entry& prefix)
{
    return comparePrefixFields(fieldsOf(entry), fieldsOf(prefix));
}

Sample take(Connection& connection, const QString& index, const Entry& lowest, const Entry& highest, int wanted)
{
    // The pages are read below SQLite's cache. They are the index as the
    // connection reads it only under a read it holds, in a file kept with a
    // rollback journal, whose readers hold writers off (a WAL file's latest
    // pages may stand in its WAL); and their texts compare with the bounds' only
    // in UTF-8.
    if (!database_file::holdsRead(connection))
        return {};
    const QByteArray header = database_file::header(connection);
    if (!database_file::keptWithRollbackJournal(header) || !database_file::keepsTextInUtf8(header))
        return {};
    Tree tree(connection, header);
    const quint32 root = rootOf(connection, index);
    if (!tree.valid() || root == 0)
        return {};
    const Fields low = fieldsOf(lowest);
    const Fields high = fieldsOf(highest);
    const auto within = [&](const Fields& entry) {
        return comparePrefixFields(entry, low) >= 0 && comparePrefixFields(entry, high) <= 0;
    };
    // A subtree between two entries of its parent may hold entries within the
    // bounds unless the one after it is below them or the one before above them.
    const auto mayHoldSome = [&](const Fields* before, const Fields* after) {
        return !(after && comparePrefixFields(*after, low) < 0) && !(before && comparePrefixFields(*before, high) > 0);
    };

    Fields first;
    Fields cell;
    Fields before;
    std::vector<quint32> level{root};
    for (int depth = 0; depth < kDeepestLevel; ++depth) {
        // The entries of one level, in the index's order, are the steps between
        // its subtrees; the entries of the levels above are left out (a few
        // among many).
        EvenSample steps(size_t(std::max(wanted, 1)) * 4);
        std::vector<quint32> below;
        std::optional<bool> leaves;  // a level is all leaves or all interior pages
        for (const quint32 number : level) {
            const PageView* page = tree.read(number);
            if (!page || (leaves && *leaves != page->leaf))
                return {};
            leaves = page->leaf;
            if (page->count == 0) {
                if (!page->leaf)
                    below.push_back(page->lastChild);
                continue;
            }
            // A page whose first and last entries lie within the bounds lies
            // within them whole: only the entries kept are read.
            if (!page->fields(0, first) || !page->fields(page->count - 1, cell))
                return {};
            if (within(first) && within(cell)) {
                for (quint32 i = 0; i < page->count; ++i) {
                    if (!page->leaf)
                        below.push_back(page->child(i));
                    const bool kept = steps.keepsNext();
                    if (kept && !page->fields(i, cell))
                        return {};
                    steps.meet(kept ? &cell : nullptr);
                }
                if (!page->leaf)
                    below.push_back(page->lastChild);
                continue;
            }
            bool hasBefore = false;
            for (quint32 i = 0; i < page->count; ++i) {
                if (!page->fields(i, cell))
                    return {};
                if (!page->leaf && mayHoldSome(hasBefore ? &before : nullptr, &cell))
                    below.push_back(page->child(i));
                if (within(cell))
                    steps.meet(steps.keepsNext() ? &cell : nullptr);
                std::swap(before, cell);
                hasBefore = true;
            }
            if (!page->leaf && mayHoldSome(&before, nullptr))
                below.push_back(page->lastChild);
        }
        const bool last = below.empty() || steps.met() >= size_t(wanted) || below.size() > kMostPagesPerLevel;
        if (!last) {
            level = std::move(below);
            continue;
        }
        Sample sample;
        sample.entries = std::move(steps.entries());
        double subtree = 0;  // the entries of the subtree between two entries of this level
        const size_t measured = std::min(kSubtreesMeasured, below.size());
        for (size_t i = 0; i < measured; ++i) {
            const std::optional<double> entries = tree.entriesUnder(below[i * below.size() / measured]);
            if (!entries)
                return {};
            subtree += *entries / double(measured);
        }
        sample.entriesPerStep = double(steps.stride()) * (1 + subtree);
        return sample;
    }
    return {};
}

}  // namespace index_sample
