#include "foundation/core/access/PathProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace path_problem {

namespace {

// What each state says, and what it names: the path, the link and its target,
// or the folder that holds the path.
enum class Names { FileName, Path, LinkAndTarget, Folder };

struct Wording {
    State state;
    const char* text;
    Names names;
};

constexpr Wording kWordings[] = {
    {State::Missing, "VERİTABANI DOSYASI BULUNAMADI: ", Names::FileName},
    {State::Folder, "VERİTABANI DOSYASININ YERİNDE BİR KLASÖR VAR.\nKLASÖR: ", Names::Path},
    {State::DanglingLink, "VERİTABANI DOSYASI BİR KISAYOL; GÖSTERDİĞİ DOSYA YOK.\nKISAYOL: ", Names::LinkAndTarget},
    {State::NotAFile, "VERİTABANI DOSYASININ YERİNDE SIRADAN BİR DOSYA DEĞİL, BAŞKA TÜRDEN BİR NESNE VAR.\nYOL: ",
     Names::Path},
    {State::NoAccess, "VERİTABANI DOSYASININ KLASÖRÜNE GİRME İZNİ YOK.\nKLASÖR: ", Names::Folder},
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString named(const QString& path, Names names)
{
    switch (names) {
    case Names::FileName:
        return QFileInfo(path).fileName();
    case Names::Path:
        return native(path);
    case Names::LinkAndTarget:
        return native(path) + QStringLiteral("\nGÖSTERDİĞİ: ") + QDir::toNativeSeparators(QFileInfo(path).symLinkTarget());
    case Names::Folder:
        return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    }
    return {};
}

}  // namespace

State stateOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0)
        return errno == EACCES ? State::NoAccess : State::Missing;
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return errno == EACCES ? State::NoAccess : State::DanglingLink;
    if (S_ISDIR(target.st_mode))
        return State::Folder;
    return S_ISREG(target.st_mode) ? State::File : State::NotAFile;
}

QString describe(const QString& path)
{
    const State state = stateOf(path);
    for (const Wording& wording : kWordings) {
        if (wording.state == state)
            return QString::fromUtf8(wording.text) + named(path, wording.names);
    }
    return {};
}

}  // namespace path_problem
