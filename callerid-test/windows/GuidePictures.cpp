#include "callerid-test/windows/GuidePictures.h"

#include "callerid-test/core/JpegPicture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <exception>

namespace {

struct PictureFile {
    const char* path;
    bool jpeg;
};

PictureFile fileOf(GuidePicture picture)
{
    switch (picture) {
    case GuidePicture::TwoLineDevice: return {":/callerid/form2.bmp", false};
    case GuidePicture::FourLineDevice: return {":/callerid/form3.bmp", false};
    case GuidePicture::SingleLineDevice: return {":/callerid/form6.bmp", false};
    case GuidePicture::SplitterExplained: return {":/callerid/splnedir.jpg", true};
    case GuidePicture::InternetLine: return {":/callerid/adslbag.jpg", true};
    }
    return {"", false};
}

QImage readPicture(GuidePicture picture)
{
    const PictureFile file = fileOf(picture);
    if (!file.jpeg)
        return QImage(QString::fromLatin1(file.path), "BMP");
    QFile jpeg(QString::fromLatin1(file.path));
    if (!jpeg.open(QIODevice::ReadOnly))
        return {};
    try {
        return decodeJpeg(jpeg.readAll());
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
        return {};
    }
}

}  // namespace

QPixmap guidePicture(GuidePicture picture)
{
    return QPixmap::fromImage(readPicture(picture));
}

QPixmap guideThumbnail(GuidePicture picture)
{
    const QSize size(96, 68);
    QPixmap thumbnail(size);
    thumbnail.fill(Qt::white);
    const QPixmap full = guidePicture(picture);
    if (full.isNull())
        return thumbnail;
    const QPixmap scaled = full.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&thumbnail);
    painter.drawPixmap((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    painter.setPen(Qt::gray);
    painter.drawRect(thumbnail.rect().adjusted(0, 0, -1, -1));
    return thumbnail;
}
