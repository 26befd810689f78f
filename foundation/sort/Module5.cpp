#include "sort/Module5.h"

#include "listview/ListView.h"

void SUTUNLARI_SIGDIR(ListView& liste)
{
    // The header counts as one more cell, two blanks wider, so a header wider
    // than every cell is still shown whole.
    for (int column = 0; column < liste.columnHeaderCount(); ++column)
        liste.fitColumn(column, liste.columnHeader(column + 1) + QStringLiteral("  "));
}
