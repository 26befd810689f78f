#include "definitions/ui/ComboFill.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace combo_fill {

void fill(QComboBox* combo, const QStringList& names, bool withShowAll)
{
    {
        // Filling is no choice of the user's: the combo's window hears nothing of it.
        const QSignalBlocker quiet(combo);
        combo->clear();
        if (withShowAll)
            combo->addItem(kShowAll);
        combo->addItems(names);
        combo->setCurrentIndex(-1);
    }
    if (withShowAll) {
        combo->setCurrentIndex(0);
        emit combo->activated(0);
    }
}

}  // namespace combo_fill
