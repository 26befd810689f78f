#include "register/ui/ChequeRows.h"

#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "register/core/ChequeList.h"

namespace cheque_rows {

void addColumns(ListView& list)
{
    for (const QString& header : cheque_list::headers())
        list.addColumn(header);
}

void show(ListView& list, cheque_list::Listing& listing)
{
    list.appendRows(std::move(listing.rows));
    SUTUNLARI_SIGDIR(list);
}

}  // namespace cheque_rows
