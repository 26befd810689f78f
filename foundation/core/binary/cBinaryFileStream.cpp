#include "foundation/core/binary/cBinaryFileStream.h"

#include <QFileInfo>

void cBinaryFileStream::setFile(const QString& sFile)
{
    Dispose();
    fileName_ = sFile;
    if (sFile.isEmpty() || !QFileInfo(sFile).isFile())
        return;
    auto file = std::make_unique<QFile>(sFile);
    if (!file->open(QIODevice::ReadOnly))
        return;
    length_ = file->size();
    position_ = 0;
    file_ = std::move(file);
}

qint64 cBinaryFileStream::Read(QByteArray& buffer, qint64 readSize)
{
    if (!file_ || readSize <= 0)
        return 0;
    const qint64 remaining = length_ - position_;
    const qint64 wanted = std::min(readSize, remaining);
    if (wanted <= 0) {
        Dispose();
        return 0;
    }
    if (buffer.size() < readSize)
        buffer.resize(readSize);
    // A file that shrank since it was opened delivers what is still there.
    const qint64 delivered = std::max<qint64>(0, file_->read(buffer.data(), wanted));
    position_ += delivered;
    if (delivered == 0)
        Dispose();
    return delivered;
}

void cBinaryFileStream::Dispose()
{
    if (file_) {
        file_->close();
        file_.reset();
    }
}
