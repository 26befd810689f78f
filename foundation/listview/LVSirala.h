#pragma once

#include <QString>

class ListView;

// Sorting a list by one of its columns on a header click, its cells compared by
// the column's kind (foundation/core/sort/ColumnCompare.h). Every click flips the
// list's sort order, whichever column is clicked.
void SutunaGoreSirala(ListView& liste, int sutun_index, int tur);

// Sorts the list once by its current SortKey and SortOrder with the compare of the
// given kind.
void ListeyiSirala(ListView& liste, int tur);
