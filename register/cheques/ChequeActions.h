#pragma once

class cek_ana;

// What the main window does with the cheque of its selected row. Both actions
// belong to the user who recorded the cheque, who confirms with their password
// first. With no rows, or no row selected, they do nothing. A cheque no longer
// stored raises RecordGone; the main window then rebuilds its list.
namespace cheque_actions {

// Opens the cheque window on the selected cheque; the window itself rebuilds the list when it saves.
void editSelected(cek_ana& window);
// Asks whether the selected cheque goes; on Yes deletes it, rebuilds the list and hides the detail panel.
void deleteSelected(cek_ana& window);

}  // namespace cheque_actions
