#include "foundation/core/pictures/Jpeg.h"

#include <QImageIOHandler>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace jpeg {

namespace {
// libjpeg reports fatal errors through error_exit; jump back instead of exiting.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void silent(j_common_ptr) {}

// Everything that changes after setjmp lives behind pointers (the image in the
// caller's frame, libjpeg's state in structs whose address it holds), so the
// jump leaves nothing in an undefined state. False when the bytes give no
// picture to hold.
bool readInto(const QByteArray& bytes, QImage* image, ErrorManager* errors)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = onError;
    errors->base.output_message = silent;
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    // The size is what the header claims, and a few bytes can claim gigabytes:
    // the picture is held only within Qt's own limit for an image it reads, and
    // only once its memory is had, before a row is decoded.
    jpeg_calc_output_dimensions(&info);
    if (!QImageIOHandler::allocateImage(QSize(int(info.output_width), int(info.output_height)),
                                        QImage::Format_RGB888, image)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPLE* row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<QByteArray> encode(const QImage& image, int quality)
{
    if (image.isNull())
        return std::nullopt;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = silent;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return std::nullopt;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QImage decode(const QByteArray& bytes)
{
    QImage image;
    ErrorManager errors{};
    if (bytes.isEmpty() || !readInto(bytes, &image, &errors))
        return {};
    return image;
}

}  // namespace jpeg
