#pragma once

#include <QStringList>

class QComboBox;

namespace combo_fill {

inline const QString kShowAll = QStringLiteral("TÜMÜNÜ GÖSTER");

// Replaces the entries of `combo` with `names`. With `withShowAll`,
// "TÜMÜNÜ GÖSTER" comes first and is selected as a user's choice would be
// (currentIndexChanged and activated reach the combo's window); without it
// nothing is selected and the combo reports nothing.
void fill(QComboBox* combo, const QStringList& names, bool withShowAll);

}  // namespace combo_fill
