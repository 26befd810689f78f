#include "callerid-test/core/JpegPicture.h"

#include "callerid-test/core/TestError.h"

#include <QImageIOHandler>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back into readJpeg, which then reports the failure.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onFatalError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

enum class Outcome { Read, NotJpeg, TooLarge };

// Everything that changes after setjmp lives behind pointers (the image and
// its size in the caller's frame, libjpeg's state in structs whose address it
// holds), so the jump leaves nothing in an undefined state.
Outcome readJpeg(const QByteArray& bytes, QImage* image, QSize* size, ErrorManager* errors)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = onFatalError;
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&info);
        return Outcome::NotJpeg;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    // The size comes from the header, which a few bytes can make claim
    // gigabytes: the picture is held only within Qt's own limit for images
    // it reads, and only once its memory is had, before any row is decoded.
    jpeg_calc_output_dimensions(&info);
    *size = QSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (!QImageIOHandler::allocateImage(*size, QImage::Format_RGB888, image)) {
        jpeg_destroy_decompress(&info);
        return Outcome::TooLarge;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Outcome::Read;
}

}  // namespace

QImage decodeJpeg(const QByteArray& bytes)
{
    QImage image;
    QSize size;
    ErrorManager errors{};
    switch (bytes.isEmpty() ? Outcome::NotJpeg : readJpeg(bytes, &image, &size, &errors)) {
    case Outcome::Read:
        return image;
    case Outcome::TooLarge:
        throw TestError(QStringLiteral("Resim okunamadı: %1 × %2 piksel; bu kadar büyük bir resim açılamaz")
                            .arg(size.width())
                            .arg(size.height()));
    case Outcome::NotJpeg:
        break;
    }
    throw TestError(QStringLiteral("Resim okunamadı: %1").arg(QString::fromLocal8Bit(errors.message)));
}
