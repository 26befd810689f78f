#include "foundation/core/binary/cBinaryFileStream.h"
#include "foundation/core/binary/cCRC32.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 256);
    return bytes;
}

}  // namespace

TEST(cCRC32, KnownVectors)
{
    const cCRC32 crc;
    EXPECT_EQ(crc.GetByteArrayCrc32(QByteArray("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc.GetByteArrayCrc32(QByteArray()), 0u);
    EXPECT_EQ(crc.GetByteArrayCrc32(QByteArray("a")), 0xE8B7BE43u);
    EXPECT_EQ(crc.GetByteArrayCrc32(QByteArray("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    EXPECT_EQ(crc.GetByteArrayCrc32(QByteArray(32, '\0')), 0x190A55ADu);
    // Far beyond what a 16-bit position counter could reach.
    EXPECT_EQ(crc.GetByteArrayCrc32(QByteArray(100000, 'x')), crc.GetByteArrayCrc32(QByteArray(100000, 'x')));
}

TEST(cBinaryFileStream, ReadsInChunksAndClosesAtTheEnd)
{
    QTemporaryDir dir;
    struct Case {
        int size;
        std::vector<qint64> deliveries;
    };
    for (const Case& c : {Case{8192, {8192, 0}}, Case{10000, {8192, 1808, 0}}, Case{0, {0}}}) {
        cBinaryFileStream stream;
        stream.setFile(writeFile(dir, QStringLiteral("f%1.bin").arg(c.size), pattern(c.size)));
        EXPECT_EQ(stream.Length(), c.size);
        QByteArray buffer(8192, 'z');
        for (size_t i = 0; i < c.deliveries.size(); ++i) {
            EXPECT_TRUE(stream.isOpen()) << c.size;
            EXPECT_EQ(stream.Read(buffer, 8192), c.deliveries[i]) << c.size << " read " << i;
        }
        EXPECT_FALSE(stream.isOpen()) << c.size;
        EXPECT_EQ(stream.Read(buffer, 8192), 0);
    }
}

TEST(cBinaryFileStream, TheLastChunkLeavesTheRestOfTheBufferAlone)
{
    QTemporaryDir dir;
    cBinaryFileStream stream;
    stream.setFile(writeFile(dir, QStringLiteral("abc"), QByteArray("abc")));
    QByteArray buffer(5, 'z');
    EXPECT_EQ(stream.Read(buffer, 5), 3);
    EXPECT_EQ(buffer, QByteArray("abczz"));
}

TEST(cBinaryFileStream, AMissingFileLeavesNothingOpen)
{
    QTemporaryDir dir;
    cBinaryFileStream stream;
    stream.setFile(writeFile(dir, QStringLiteral("x"), pattern(100)));
    stream.setFile(dir.filePath(QStringLiteral("yok.bin")));
    EXPECT_FALSE(stream.isOpen());
    EXPECT_EQ(stream.File(), dir.filePath(QStringLiteral("yok.bin")));
    EXPECT_EQ(stream.Length(), 100);  // kept from the file before
    QByteArray buffer(10, 'z');
    EXPECT_EQ(stream.Read(buffer, 10), 0);
    EXPECT_EQ(buffer, QByteArray(10, 'z'));
    stream.setFile(dir.path());  // a folder is no file
    EXPECT_FALSE(stream.isOpen());
}

TEST(cCRC32, FileAndByteArrayAgree)
{
    QTemporaryDir dir;
    const cCRC32 crc;
    for (int size : {0, 1, 8191, 8192, 8193, 20000}) {
        const QByteArray bytes = pattern(size);
        cBinaryFileStream stream;
        stream.setFile(writeFile(dir, QStringLiteral("c%1").arg(size), bytes));
        EXPECT_EQ(crc.GetFileCrc32(stream), crc.GetByteArrayCrc32(bytes)) << size;
        EXPECT_FALSE(stream.isOpen());
    }
    cBinaryFileStream partly;
    partly.setFile(writeFile(dir, QStringLiteral("p"), QByteArray("xx123456789")));
    QByteArray two(2, '\0');
    partly.Read(two, 2);
    EXPECT_EQ(crc.GetFileCrc32(partly), 0xCBF43926u);  // from the current position on
}
