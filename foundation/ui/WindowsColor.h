#pragma once

#include <QColor>

#include "foundation/core/formats/ColorValue.h"

// A stored colour as the screen shows it, and back.
namespace windows_color {

// A system colour becomes the application palette's colour of the same role.
QColor toQColor(quint32 value);
// Always a red-green-blue value (never a system colour).
quint32 fromQColor(const QColor& color);

}  // namespace windows_color
