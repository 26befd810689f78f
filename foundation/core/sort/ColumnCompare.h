#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// How two cells of a list column compare. The kind of a column decides: 0 as
// natural text, 1 as amounts ("4.250,75"), 2 as dates ("dd.MM.yyyy"); any other
// kind counts as text. An amount column runs opposite to the others: for the same
// order the larger amount comes first.
enum ColumnKind { kText = 0, kNumber = 1, kDate = 2 };

// The compare of two cells of the sorted column (text 0 from the first row, text 1
// from the second): negative when the first row goes first, positive when the
// second does. Never 0 for text: two texts equal ignoring case keep the first row
// first. Amounts within half a lira of each other, and dates of the same day,
// give 0. A cell that is no amount or no date counts as smaller than every one
// that is. `descending` turns the result round.
int SiralamaKarsilastir(const QString& metin0, const QString& metin1, int tur, bool descending);

// Compares two rows by their positions in `cells`, as SiralamaKarsilastir compares
// their texts, with the work for each distinct text done once for the column.
using RowCompare = std::function<int(int first, int second)>;
RowCompare columnCompare(const QStringList& cells, int kind, bool descending);
