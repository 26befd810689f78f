#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <cmath>

// Window layouts are given in twips (1/1440 inch). On screen a pixel is taken as
// 15 twips, the size the windows were drawn at, so positions convert once here.
namespace twips {

inline constexpr int kTwipsPerPixel = 15;

inline int toPixels(double twipValue)
{
    return int(std::lround(twipValue / kTwipsPerPixel));
}

inline int fromPixels(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline QSize size(double width, double height)
{
    return QSize(toPixels(width), toPixels(height));
}

}  // namespace twips
