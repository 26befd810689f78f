#pragma once

#include <QByteArray>
#include <QImage>

// Decodes JPEG bytes with libjpeg. Throws TestError when the bytes are not a
// JPEG picture libjpeg can read, or one larger than Qt reads an image of
// (QImageReader::allocationLimit) or than memory can be had for.
QImage decodeJpeg(const QByteArray& bytes);
