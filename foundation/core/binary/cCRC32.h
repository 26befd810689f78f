#pragma once

#include <QByteArray>
#include <array>

class cBinaryFileStream;

// The standard CRC-32 (the one of zip and PNG, reflected polynomial EDB88320):
// "123456789" gives CBF43926.
class cCRC32 {
public:
    cCRC32();

    quint32 GetByteArrayCrc32(const QByteArray& buffer) const;
    // The bytes from the stream's current position to its end; reading to the end
    // closes the stream's file.
    quint32 GetFileCrc32(cBinaryFileStream& stream) const;

private:
    quint32 update(quint32 crc, const char* bytes, qint64 count) const;

    std::array<quint32, 256> table_{};
};
