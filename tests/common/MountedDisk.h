#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/mount.h>

// While it lives, a small disk of its own (a tmpfs) mounted at a new folder,
// for what happens when a disk fills up or is mounted read-only. Mounting
// needs root; `mounted()` says whether it worked.
class MountedDisk {
public:
    MountedDisk(const QString& folder, qint64 bytes) : folder_(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        mounted_ = ::mount("doravist-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~MountedDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& folder() const { return folder_; }

    // From now on nothing on the disk can be written, by root neither.
    bool makeReadOnly() const
    {
        return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Fills what room is left with one file.
    void fill() const
    {
        QFile filler(QDir(folder_).filePath(QStringLiteral("dolgu")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QString folder_;
    bool mounted_ = false;
};
