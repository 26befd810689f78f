#pragma once

#include <QPixmap>

// The pictures of the connection guide, built into the program.
enum class GuidePicture {
    TwoLineDevice,    // bitmap 478 x 322, 24 bits per pixel
    FourLineDevice,   // bitmap 497 x 398, 256-colour palette
    SingleLineDevice, // bitmap 410 x 320, 24 bits per pixel
    SplitterExplained,// JPEG 413 x 340
    InternetLine,     // JPEG 572 x 387
};

// The picture at its own size; an empty pixmap if it cannot be read (the
// window then shows no picture rather than failing).
QPixmap guidePicture(GuidePicture picture);

// A 96 x 68 miniature for the guide tab's links.
QPixmap guideThumbnail(GuidePicture picture);
