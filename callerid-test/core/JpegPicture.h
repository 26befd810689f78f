#pragma once

#include <QByteArray>
#include <QImage>

// Decodes JPEG bytes with libjpeg. Throws TestError when the bytes are not a
// JPEG picture libjpeg can read.
QImage decodeJpeg(const QByteArray& bytes);
