#include "foundation/core/formats/ColorValue.h"

#include <cstdint>

namespace windows_color {

quint32 fromText(const QString& text, quint32 fallback)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < qlonglong(INT32_MIN) || value > qlonglong(UINT32_MAX))
        return fallback;
    return quint32(value);
}

}  // namespace windows_color
