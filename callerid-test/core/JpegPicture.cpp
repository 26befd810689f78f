#include "callerid-test/core/JpegPicture.h"

#include "callerid-test/core/TestError.h"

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

// Everything that changes after setjmp lives behind pointers (the image in the
// caller's frame, libjpeg's state in structs whose address it holds), so the
// jump leaves nothing in an undefined state.
bool readJpeg(const QByteArray& bytes, QImage* image, ErrorManager* errors)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = onFatalError;
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& bytes)
{
    QImage image;
    ErrorManager errors{};
    if (bytes.isEmpty() || !readJpeg(bytes, &image, &errors))
        throw TestError(QStringLiteral("Resim okunamadı: %1").arg(QString::fromLocal8Bit(errors.message)));
    return image;
}
