#include "ui/ChequeRows.h"

#include "core/ChequeList.h"
#include "listview/ListView.h"
#include "sort/Module5.h"

namespace cheque_rows {

void addColumns(ListView& list)
{
    for (const QString& header : cheque_list::headers())
        list.addColumn(header);
}

void show(ListView& list, const cheque_list::Listing& listing)
{
    list.reserveRows(list.rowCount() + int(listing.rows.size()));
    for (const cheque_list::Row& row : listing.rows)
        list.addRow(QStringList(row.cells.begin(), row.cells.end()), row.id, row.colour);
    SUTUNLARI_SIGDIR(list);
}

}  // namespace cheque_rows
