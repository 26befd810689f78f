#pragma once

#include <QString>

class ListView;

// Sorting a list by one of its columns on a header click. The kind of a column
// decides how two cells compare: 0 as natural text, 1 as amounts ("4.250,75"),
// 2 as dates ("dd.MM.yyyy"). Every click flips the list's sort order, whichever
// column is clicked. An amount column runs opposite to the others: for the same
// order the larger amount comes first.
void SutunaGoreSirala(ListView& liste, int sutun_index, int tur);

// Sorts the list once by its current SortKey and SortOrder with the compare of the
// given kind.
void ListeyiSirala(ListView& liste, int tur);

// The compare of two cells of the sorted column (text 0 from the first row, text 1
// from the second): negative when the first row goes first, positive when the
// second does. Never 0 for text: two texts equal ignoring case keep the first row
// first. Amounts within half a lira of each other, and dates of the same day,
// give 0. A cell that is no amount or no date counts as smaller than every one
// that is. `descending` turns the result round.
int SiralamaKarsilastir(const QString& metin0, const QString& metin1, int tur, bool descending);
