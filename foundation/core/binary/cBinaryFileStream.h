#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

// Reads one file in chunks, front to back. The file opens when a name is given
// and closes when a read finds nothing left, on Dispose, or when the reader goes.
class cBinaryFileStream {
public:
    cBinaryFileStream() = default;
    ~cBinaryFileStream() { Dispose(); }
    cBinaryFileStream(const cBinaryFileStream&) = delete;
    cBinaryFileStream& operator=(const cBinaryFileStream&) = delete;

    QString File() const { return fileName_; }
    // Closes any open file, then opens the named one for reading when it exists
    // as an ordinary file. A missing file leaves nothing open and Length as it was.
    void setFile(const QString& sFile);

    qint64 Length() const { return length_; }
    bool isOpen() const { return file_ != nullptr; }

    // Delivers up to readSize bytes into the start of buffer (grown to readSize
    // when smaller; bytes past the delivered count keep what they held) and
    // returns the count. At the end of the file it closes the file and returns 0.
    // With no file open, or a readSize of 0 or less, it returns 0 and leaves buffer alone.
    qint64 Read(QByteArray& buffer, qint64 readSize);

    void Dispose();

private:
    QString fileName_;
    std::unique_ptr<QFile> file_;
    qint64 length_ = 0;
    qint64 position_ = 0;
};
