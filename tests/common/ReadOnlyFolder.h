#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// While it lives, the test acts as an ordinary user: root reads and writes
// anywhere, whatever a file's or a folder's permissions say.
class ActingAsUser {
public:
    ActingAsUser()
    {
        if (::geteuid() == 0)
            acting_ = ::seteuid(kNobody) == 0;
    }
    ~ActingAsUser()
    {
        if (acting_)
            (void)::seteuid(0);
    }
    ActingAsUser(const ActingAsUser&) = delete;
    ActingAsUser& operator=(const ActingAsUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool acting_ = false;
};

// While it lives, a folder nobody may write into, holding files anybody may
// write: only the folder stands in the way. The test acts as an ordinary user
// meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder)
    {
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            ::chmod(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0666);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        user_ = std::make_unique<ActingAsUser>();
    }
    ~ReadOnlyFolder()
    {
        user_.reset();
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString folder_;
    std::unique_ptr<ActingAsUser> user_;
};
