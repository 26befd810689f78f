#include "foundation/core/binary/cCRC32.h"

#include "foundation/core/binary/cBinaryFileStream.h"

namespace {
constexpr quint32 kPolynomial = 0xEDB88320u;
constexpr qint64 kChunk = 8192;
}  // namespace

cCRC32::cCRC32()
{
    for (quint32 i = 0; i < 256; ++i) {
        quint32 entry = i;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1u) ? (entry >> 1) ^ kPolynomial : entry >> 1;
        table_[i] = entry;
    }
}

quint32 cCRC32::update(quint32 crc, const char* bytes, qint64 count) const
{
    for (qint64 i = 0; i < count; ++i)
        crc = (crc >> 8) ^ table_[(quint8(bytes[i]) ^ crc) & 0xFFu];
    return crc;
}

quint32 cCRC32::GetByteArrayCrc32(const QByteArray& buffer) const
{
    return ~update(0xFFFFFFFFu, buffer.constData(), buffer.size());
}

quint32 cCRC32::GetFileCrc32(cBinaryFileStream& stream) const
{
    QByteArray buffer(kChunk, '\0');
    quint32 crc = 0xFFFFFFFFu;
    for (;;) {
        const qint64 delivered = stream.Read(buffer, kChunk);
        if (delivered <= 0)
            break;
        crc = update(crc, buffer.constData(), delivered);
    }
    return ~crc;
}
