#pragma once

#include <QString>
#include <limits>
#include <vector>

class Connection;

// A long list is read a part at a time on several connections side by side:
// SQLite reads one statement on one core only. The list runs in the order of
// the index on the direction and the due key, (cek_vade_sira, cek_id) latest
// first; its parts are stretches of that order that follow one another, so the
// rows of the parts one after another are the rows of the whole list, and a
// part may end within a day.
namespace due_ranges {

constexpr qint64 kLowestId = std::numeric_limits<qint64>::min();
constexpr qint64 kHighestId = std::numeric_limits<qint64>::max();

// A place in the list's order: a due key (yyyyMMdd, cek_vade_sira) and a cek_id.
struct Bound {
    QString key;
    qint64 id = 0;
};

// The cheques from `upper` down to `lower`, both included.
struct Range {
    Bound upper;
    Bound lower;
};

// Every cheque due within [from, to], both included.
Range whole(const QString& from, const QString& to);

// Up to `most` ranges, latest first, together exactly whole(from, to), each
// holding about as many cheques of `direction` as the others, by where the
// index's own pages divide it; one range, the whole, for a list too short to
// gain from parts, and where the index gives no sample: unless the connection
// holds a read of a file kept with a rollback journal and in UTF-8.
std::vector<Range> split(Connection& connection, const QString& direction, const QString& from, const QString& to,
                         int most);

}  // namespace due_ranges
