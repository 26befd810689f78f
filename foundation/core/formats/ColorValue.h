#pragma once

#include <QString>
#include <QtGlobal>

// Colours are kept as the stored records hold them: 0x00BBGGRR for a red-green-blue
// colour, or 0x800000nn for the desktop's system colour number nn. The stored
// value needs no window to be read; turning it into a colour on the screen is the
// widgets' part (foundation/ui/WindowsColor.h).
namespace windows_color {

inline constexpr quint32 kSystemFlag = 0x80000000u;
inline constexpr quint32 kWindowBackground = 0x80000005u;
inline constexpr quint32 kWindowText = 0x80000008u;
inline constexpr quint32 kButtonText = 0x80000012u;

inline bool isSystemColor(quint32 value)
{
    return (value & 0xFF000000u) == kSystemFlag;
}

// The stored decimal text of a colour ("255", "-2147483643" and "2147483653" alike).
quint32 fromText(const QString& text, quint32 fallback = 0);

}  // namespace windows_color
