#include "foundation/listview/LVSirala.h"

#include "foundation/core/sort/ColumnCompare.h"
#include "foundation/listview/ListView.h"

namespace {

QStringList columnCells(const ListView& list, int column)
{
    QStringList cells;
    cells.reserve(list.rowCount());
    for (int row = 1; row <= list.rowCount(); ++row)
        cells.append(list.cellText(row, column));
    return cells;
}

}  // namespace

void ListeyiSirala(ListView& liste, int tur)
{
    liste.setSorted(false);
    liste.setSortCompare(columnCompare(columnCells(liste, liste.sortKey()), tur, liste.sortOrder() != 0));
    liste.setSorted(true);
    liste.setSortCompare({});
}

void SutunaGoreSirala(ListView& liste, int sutun_index, int tur)
{
    liste.setSortOrder((liste.sortOrder() + 1) % 2);
    liste.setSortKey(sutun_index - 1);
    const int kind = (tur == kText || tur == kNumber || tur == kDate) ? tur : kText;
    ListeyiSirala(liste, kind);
    liste.setSorted(false);
}
