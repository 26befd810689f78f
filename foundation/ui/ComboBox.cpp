#include "foundation/ui/ComboBox.h"

#include <QComboBox>
#include <QStandardItemModel>

#include "foundation/core/sort/NameOrder.h"

namespace {

// A combo box's entries, found by a typed beginning the Turkish way. Both the
// closed box and its open list look a typed text up through the list's keyboard
// search, which asks the model to match the entries that begin with it (Qt
// compares them in its own case folding, where i and I are one letter); so the
// one model serves both.
class TurkishEntries : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        const bool typedBeginning = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith &&
                                    !flags.testFlag(Qt::MatchCaseSensitive) && start.isValid() &&
                                    !start.parent().isValid();
        if (!typedBeginning)
            return QStandardItemModel::match(start, role, value, hits, flags);
        const QString typed = value.toString();
        const int rows = rowCount();
        const int end = flags.testFlag(Qt::MatchWrap) ? start.row() + rows : rows;
        QModelIndexList found;
        for (int row = start.row(); row < end && (hits == -1 || found.size() < hits); ++row) {
            const QModelIndex entry = index(row % rows, start.column());
            if (name_order::beginsWith(entry.data(role).toString(), typed))
                found.append(entry);
        }
        return found;
    }
};

}  // namespace

namespace combo_box {

QComboBox* make(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setModel(new TurkishEntries(0, 1, box));
    return box;
}

}  // namespace combo_box
