#include "register/core/DueRanges.h"

#include <algorithm>
#include <functional>
#include <sqlite3.h>

#include "foundation/core/formats/Conversions.h"

namespace due_ranges {

namespace {

// Records looked at to find where the parts meet.
constexpr int kSamples = 128;
// Below this many cheques a list is read whole: a part would save less than
// starting it costs.
constexpr qint64 kFewestToSplit = 8192;
// Sampled cheques per part, at least, for parts of about one size.
constexpr int kSamplesPerPart = 16;

struct Statement {
    Statement(sqlite3* db, const char* text) { sqlite3_prepare_v2(db, text, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void bind(int index, const QByteArray& text)
    {
        sqlite3_bind_text(handle, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    sqlite3_stmt* handle = nullptr;
};

// The due keys of `direction` within [from, to] of records spread evenly over
// the ids, latest first; nothing when the file cannot be read so (the list's
// own read then says why). The keys are worked out here from the stored due
// date: the key column is worked out by SQLite on every read, at a cost per
// record as high as reading a hundred records. A key found a day off only
// moves where two parts meet.
std::vector<QByteArray> sampledKeys(sqlite3* db, const QString& direction, const QString& from, const QString& to,
                                    double& idSpan)
{
    std::vector<QByteArray> keys;
    Statement ends(db, "select (select min(cek_id) from CEKLERIM), (select max(cek_id) from CEKLERIM)");
    if (!ends.handle || sqlite3_step(ends.handle) != SQLITE_ROW || sqlite3_column_type(ends.handle, 0) != SQLITE_INTEGER)
        return keys;
    // Worked out in floating point: ids may lie anywhere in their 64 bits.
    const qint64 first = sqlite3_column_int64(ends.handle, 0);
    const qint64 last = sqlite3_column_int64(ends.handle, 1);
    idSpan = double(last) - double(first) + 1;
    if (idSpan < kFewestToSplit)
        return keys;
    Statement record(db, "select cek_yon, cek_vade from CEKLERIM where cek_id = ?1");
    if (!record.handle)
        return keys;
    const QByteArray wantedDirection = direction.toUtf8();
    for (int i = 0; i < kSamples; ++i) {
        const double id = double(first) + idSpan * i / kSamples;
        sqlite3_reset(record.handle);
        sqlite3_bind_int64(record.handle, 1, id >= double(last) ? last : qint64(id));
        if (sqlite3_step(record.handle) != SQLITE_ROW)
            continue;
        const auto* recordDirection = reinterpret_cast<const char*>(sqlite3_column_text(record.handle, 0));
        if (!recordDirection || wantedDirection != recordDirection)
            continue;
        const QDate due = conversions::dateFromText(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(record.handle, 1))));
        if (!due.isValid())
            continue;
        const QString key = QString::number(conversions::dayKey(due)).rightJustified(8, QLatin1Char('0'));
        if (key >= from && key <= to)
            keys.push_back(key.toUtf8());
    }
    std::sort(keys.begin(), keys.end(), std::greater<>());
    return keys;
}

}  // namespace

std::vector<Range> split(sqlite3* db, const QString& direction, const QString& from, const QString& to, int most)
{
    const std::vector<Range> whole{{from, to}};
    if (most < 2)
        return whole;
    double idSpan = 0;
    const std::vector<QByteArray> keys = sampledKeys(db, direction, from, to, idSpan);
    if (keys.empty() || double(keys.size()) / kSamples * idSpan < kFewestToSplit)
        return whole;
    const int parts = std::min<int>(most, int(keys.size()) / kSamplesPerPart);
    // Each part ends at a sampled key and the next begins just after it: the keys
    // are eight digits, so a key with a character U+0001 added is greater than
    // it and less than any key that follows it.
    std::vector<Range> ranges;
    QString upper = to;
    for (int part = 1; part < parts; ++part) {
        const QString meeting = QString::fromUtf8(keys[size_t(part) * keys.size() / size_t(parts)]);
        if (meeting >= upper || meeting < from)
            continue;
        ranges.push_back({meeting + QChar(1), upper});
        upper = meeting;
    }
    ranges.push_back({from, upper});
    return ranges;
}

}  // namespace due_ranges
