#pragma once

#include "foundation/core/access/DataError.h"
#include "foundation/ui/MessageBox.h"

// For a window whose handler leaves nothing listed that a gone record could stay in.
inline void nothingToReload() {}

// Runs a window's handler; a data error it meets is shown to the user and the
// window stays usable. When the record a change or an opening was for is gone,
// or holds what another copy of the program stored since it was read, `reload`
// then brings the list that showed it up to date.
template <class Handler, class Reload>
void guarded(Handler&& handler, Reload&& reload)
{
    try {
        handler();
    } catch (const StaleRecord& stale) {
        message_box::showError(stale);
        guarded(reload, nothingToReload);
    } catch (const DataError& error) {
        message_box::showError(error);
    }
}

template <class Handler>
void guarded(Handler&& handler)
{
    guarded(handler, nothingToReload);
}
