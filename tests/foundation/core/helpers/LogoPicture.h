#pragma once

#include <QColor>
#include <QImage>

// The logos the concurrency tests save: one colour per copy of the program and
// a width per round, so a logo read back tells whose it is and which round.
namespace logo_picture {

inline QImage make(int round, const QColor& colour)
{
    QImage image(100 + round, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// JPEG keeps a flat colour within a few steps; another copy's colour is far off.
inline bool sameLogo(const QImage& back, const QImage& saved)
{
    if (back.size() != saved.size())
        return false;
    const QColor got = back.pixelColor(back.width() / 2, back.height() / 2);
    const QColor want = saved.pixelColor(0, 0);
    constexpr int kTolerance = 12;
    return qAbs(got.red() - want.red()) <= kTolerance && qAbs(got.green() - want.green()) <= kTolerance &&
           qAbs(got.blue() - want.blue()) <= kTolerance;
}

}  // namespace logo_picture
