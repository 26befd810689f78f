#pragma once

#include "foundation/core/access/DataError.h"
#include "foundation/ui/MessageBox.h"

// Runs a window's handler; a data error it meets is shown to the user and the
// window stays usable.
template <class Handler>
void guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const DataError& error) {
        message_box::showError(error);
    }
}
