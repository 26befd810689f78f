#pragma once

#include <QString>
#include <vector>

class Connection;

// A long list is read a part at a time on several connections side by side:
// SQLite reads one statement on one core only. The parts are due-date ranges
// that follow one another in the list's order (latest first), so the rows of
// the parts one after another are the rows of the whole list.
namespace due_ranges {

struct Range {
    QString from;  // yyyyMMdd keys (cek_vade_sira), both ends inclusive
    QString to;
};

// Up to `most` ranges, latest first, together exactly [from, to], each holding
// about as many cheques of `direction` as the others by a sample of the file's
// records; one range, the whole, for a list too short to gain from parts.
std::vector<Range> split(Connection& connection, const QString& direction, const QString& from, const QString& to,
                         int most);

}  // namespace due_ranges
