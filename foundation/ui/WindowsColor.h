#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are kept as the stored records hold them: 0x00BBGGRR for a red-green-blue
// colour, or 0x800000nn for the desktop's system colour number nn.
namespace windows_color {

inline constexpr quint32 kSystemFlag = 0x80000000u;
inline constexpr quint32 kWindowBackground = 0x80000005u;
inline constexpr quint32 kWindowText = 0x80000008u;
inline constexpr quint32 kButtonText = 0x80000012u;

inline bool isSystemColor(quint32 value)
{
    return (value & 0xFF000000u) == kSystemFlag;
}

// A system colour becomes the application palette's colour of the same role.
QColor toQColor(quint32 value);
// Always a red-green-blue value (never a system colour).
quint32 fromQColor(const QColor& color);
// The stored decimal text of a colour ("255", "-2147483643" and "2147483653" alike).
quint32 fromText(const QString& text, quint32 fallback = 0);

}  // namespace windows_color
