#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

// While it lives, a folder nobody may write into, holding files anybody may
// write: only the folder stands in the way. Root writes anywhere, so a test
// running as root acts as an ordinary user meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder)
    {
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            ::chmod(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0666);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        if (::geteuid() == 0)
            actingAsUser_ = ::seteuid(kNobody) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (actingAsUser_)
            (void)::seteuid(0);
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    QString folder_;
    bool actingAsUser_ = false;
};
