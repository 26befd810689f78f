#pragma once

#include <QCollator>
#include <QStringList>
#include <vector>

// Natural text order: every run of digits is compared by its value (Ali 9 before
// Ali 10), and a file name's extension can be put first.
//
// Sorts texts[low..high] in place (the range is clamped to the list). Keys are
// ordered under the user's collation ignoring case in the main direction (+1
// ascending, -1 descending, 0 the default ascending); keys equal that way are
// ordered by character code in the pre-pass direction (true ascending, false
// descending); keys equal even by code keep the order the pre-pass left them in.
// keyMode: 0 extension first, 1 name first, any other value the name alone.
void DogalSirala(QStringList& texts, int low, int high, bool prePassAscending, int keyMode, int mainDirection);

namespace natural_sort {

// The sort key of every text, built over the whole set: digit runs padded with
// zeros to one more than the longest run of the set, the extension padded with
// blanks to one more than the longest extension of the set.
std::vector<QString> buildKeys(const QStringList& texts, int keyMode);

// The collation of the text comparison: the program's Turkish locale, ignoring case.
QCollator textCollator();

}  // namespace natural_sort
