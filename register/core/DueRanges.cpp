#include "register/core/DueRanges.h"

#include <algorithm>
#include <functional>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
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

// The due keys of `direction` within [from, to] of records spread evenly over
// the ids, latest first. The keys are worked out here from the stored due
// date: the key column is worked out by SQLite on every read, at a cost per
// record as high as reading a hundred records. A key found a day off only
// moves where two parts meet.
std::vector<QByteArray> sampledKeys(Connection& connection, const QString& direction, const QString& from,
                                    const QString& to, double& idSpan)
{
    std::vector<QByteArray> keys;
    Recordset ends;
    ends.Open(QStringLiteral("select (select min(cek_id) from CEKLERIM) as first, "
                             "(select max(cek_id) from CEKLERIM) as last"),
              connection);
    if (ends.Field(QStringLiteral("first")).isNull())
        return keys;
    // Worked out in floating point: ids may lie anywhere in their 64 bits.
    const qint64 first = ends.Field(QStringLiteral("first")).toLongLong();
    const qint64 last = ends.Field(QStringLiteral("last")).toLongLong();
    idSpan = double(last) - double(first) + 1;
    if (idSpan < kFewestToSplit)
        return keys;
    QVariantList ids;
    QStringList marks;
    for (int i = 0; i < kSamples; ++i) {
        const double id = double(first) + idSpan * i / kSamples;
        ids << (id >= double(last) ? last : qint64(id));
        marks << QStringLiteral("?");
    }
    Recordset records;
    records.Open(QStringLiteral("select cek_yon, cek_vade from CEKLERIM where cek_id in (%1)").arg(marks.join(u',')),
                 connection, ids);
    for (; !records.Eof(); records.MoveNext()) {
        if (records.Text(QStringLiteral("cek_yon")) != direction)
            continue;
        const QDate due = conversions::dateFromText(records.Text(QStringLiteral("cek_vade")));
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

std::vector<Range> split(Connection& connection, const QString& direction, const QString& from, const QString& to,
                         int most)
{
    const std::vector<Range> whole{{from, to}};
    if (most < 2)
        return whole;
    double idSpan = 0;
    const std::vector<QByteArray> keys = sampledKeys(connection, direction, from, to, idSpan);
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
