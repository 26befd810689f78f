#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// Baseline JPEG through libjpeg-turbo.
namespace jpeg {

// The picture as JPEG bytes at `quality` (0-100); nothing when it cannot be encoded.
std::optional<QByteArray> encode(const QImage& image, int quality);
// The picture held in JPEG bytes; a null image when they are no JPEG, or one
// larger than Qt reads an image of (QImageReader::allocationLimit) or than
// memory can be had for.
QImage decode(const QByteArray& bytes);

}  // namespace jpeg
