#include "definitions/ui/ColourDialog.h"

#include <QColorDialog>

#include "foundation/ui/WindowsColor.h"

namespace colour_dialog {

namespace {
Responder& responder()
{
    static Responder current;
    return current;
}
}  // namespace

std::optional<quint32> choose(quint32 start, QWidget* parent)
{
    if (responder())
        return responder()(start);
    QColorDialog dialog(windows_color::toQColor(start), parent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("Renk"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return windows_color::fromQColor(dialog.selectedColor());
}

void setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}

}  // namespace colour_dialog
