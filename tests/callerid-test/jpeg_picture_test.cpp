#include "callerid-test/core/JpegPicture.h"
#include "callerid-test/core/TestError.h"

#include <QFile>
#include <gtest/gtest.h>

// A picture whose header claims more than may be held is refused before its
// rows are read, as bytes that are no JPEG are: the decoder neither crashes
// where the memory cannot be had nor takes gigabytes where it can.
TEST(JpegPicture, BytesThatGiveNoPictureToHoldAreRefused)
{
    QFile huge(QStringLiteral(SOURCE_DIR "/tests/fixtures/pictures/huge-header.jpg"));
    ASSERT_TRUE(huge.open(QIODevice::ReadOnly));
    const struct {
        const char* label;
        QByteArray bytes;
        QString reason;  // a part of the error's text
    } cases[] = {
        {"no JPEG at all", "GIF89a", QStringLiteral("Resim okunamadı")},
        {"a header that claims 65500 × 65500 pixels", huge.readAll(), QStringLiteral("65500 × 65500")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            const QImage image = decodeJpeg(c.bytes);
            ADD_FAILURE() << "decoded a picture of " << image.width() << " × " << image.height();
        } catch (const TestError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(c.reason)) << error.what();
        }
    }
}
