#include "register/core/DueRanges.h"

#include <algorithm>

#include "foundation/core/access/IndexSample.h"

namespace due_ranges {

namespace {

// The index the list is read in the order of: (cek_yon, cek_vade_sira), then cek_id.
const QString kListIndex = QStringLiteral("cekler_yon_vade");
// Below this many cheques a list is read whole: a part would save less than
// starting it costs.
constexpr double kFewestToSplit = 8192;
// Sampled entries asked for per part, and the fewest a part is cut by: parts
// of about one size gather many steps of the index, whose sizes differ.
constexpr int kSampledPerPart = 32;
constexpr int kFewestSampledPerPart = 16;

bool isPlace(const index_sample::Entry& entry)
{
    return entry.size() == 3 && entry[1].kind == index_sample::Value::Text
           && entry[2].kind == index_sample::Value::Integer;
}

}  // namespace

Range whole(const QString& from, const QString& to)
{
    return {{to, kHighestId}, {from, kLowestId}};
}

std::vector<Range> split(Connection& connection, const QString& direction, const QString& from, const QString& to,
                         int most)
{
    const Range all = whole(from, to);
    if (most < 2)
        return {all};
    using index_sample::Value;
    index_sample::Sample sample =
        index_sample::take(connection, kListIndex, {Value::text(direction), Value::text(from)},
                           {Value::text(direction), Value::text(to)}, most * kSampledPerPart);
    std::vector<index_sample::Entry>& places = sample.entries;
    places.erase(std::remove_if(places.begin(), places.end(), [](const auto& entry) { return !isPlace(entry); }),
                 places.end());
    if (double(places.size()) * sample.entriesPerStep < kFewestToSplit)
        return {all};
    const int parts = std::min<int>(most, int(places.size()) / kFewestSampledPerPart);
    // Each part ends at a sampled place, which it holds, and the next begins
    // just after it: the same day, the next id.
    std::vector<Range> ranges;
    Bound upper = all.upper;
    for (int part = parts - 1; part >= 1; --part) {
        const index_sample::Entry& place = places[size_t(part) * places.size() / size_t(parts)];
        const Bound meeting{QString::fromUtf8(place[1].bytes), place[2].integer};
        const bool belowUpper = meeting.key < upper.key || (meeting.key == upper.key && meeting.id < upper.id);
        if (!belowUpper || meeting.id == kHighestId)
            continue;
        ranges.push_back({upper, {meeting.key, meeting.id + 1}});
        upper = meeting;
    }
    ranges.push_back({upper, all.lower});
    return ranges;
}

}  // namespace due_ranges
