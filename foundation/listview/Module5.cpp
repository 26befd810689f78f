#include "foundation/listview/Module5.h"

#include <QStringList>

#include "foundation/listview/ListView.h"

void SUTUNLARI_SIGDIR(ListView& liste)
{
    // The header counts as one more cell, two blanks wider, so a header wider
    // than every cell is still shown whole.
    QStringList headers;
    for (int column = 1; column <= liste.columnHeaderCount(); ++column)
        headers << liste.columnHeader(column) + QStringLiteral("  ");
    liste.fitColumns(headers);
}
