#pragma once

class ListView;
namespace cheque_list {
struct Listing;
}

// The main list and the due-cheque list show cheques alike: the same ten
// columns, the cheque id in the tag, every cell in the status colour.
namespace cheque_rows {

void addColumns(ListView& list);
// Appends the rows of `listing` (taking them over) and fits the columns.
void show(ListView& list, cheque_list::Listing& listing);

}  // namespace cheque_rows
