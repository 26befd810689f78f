#include "foundation/ui/WindowButton.h"

#include <QPushButton>

namespace window_button {

QPushButton* make(const QString& name, const QString& caption, QWidget* parent)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

}  // namespace window_button
