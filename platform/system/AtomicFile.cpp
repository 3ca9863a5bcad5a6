#include "system/AtomicFile.h"

#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <QDir>
#include <QFileInfo>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor::sys {

namespace {
RenameFunction &renameOverride()
{
    static RenameFunction f;
    return f;
}

int doRename(const char *from, const char *to)
{
    if (auto &f = renameOverride())
        return f(from, to);
    return ::rename(from, to);
}

QString tempPrefixOf(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QLatin1Char('.');
}

bool isOurTempName(const QString &candidate, const QString &prefix)
{
    static const QString suffix = QStringLiteral(".tmp");
    if (candidate.size() != prefix.size() + 8 + suffix.size() || !candidate.startsWith(prefix) || !candidate.endsWith(suffix))
        return false;
    for (QChar c : QStringView(candidate).mid(prefix.size(), 8))
        if (!std::isxdigit(c.unicode() < 128 ? c.toLatin1() : 'g'))
            return false;
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary files that earlier writes of the target left behind when they were killed:
// files of our naming pattern that no live writer holds locked. Whatever cannot be removed stays.
void removeStaleTemporaries(const QString &folder, const QString &fileName)
{
    const QString prefix = tempPrefixOf(fileName);
    const QStringList names = QDir(folder).entryList({prefix + QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isOurTempName(name, prefix))
            continue;
        const QByteArray native = nativePath(folder + QLatin1Char('/') + name);
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)
            && ::lstat(native.constData(), &named) == 0 && sameFile(opened, named))
            ::unlink(native.constData());
        ::close(fd);
    }
}

// Creates and locks a new temporary file beside the target. A cleaner of another process may have
// removed the file between its creation and the lock; then another name is taken.
int createLockedTemporary(const QString &folder, const QString &fileName, QString &tempPath)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = createUniqueFile(folder, tempPrefixOf(fileName), QStringLiteral(".tmp"), 0644, tempPath);
        if (fd < 0)
            return -1;
        struct stat opened {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0
            && ::lstat(nativePath(tempPath).constData(), &named) == 0 && sameFile(opened, named))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const QString &folder)
{
    int dfd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return; // the rename has happened; a folder we cannot open for syncing is no failure
    ::fsync(dfd);
    ::close(dfd);
}
} // namespace

void setRenameFunctionForTests(RenameFunction f)
{
    renameOverride() = std::move(f);
}

QString writeTargetOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

void writeFileAtomically(const QString &path, const QByteArray &data)
{
    const QFileInfo info(writeTargetOf(path));
    const QString folder = info.absolutePath();
    const QString target = info.absoluteFilePath();

    removeStaleTemporaries(folder, info.fileName());
    QString tempPath;
    const int fd = createLockedTemporary(folder, info.fileName(), tempPath);
    if (fd < 0)
        raiseFileError(errno, QStringLiteral("write a temporary file beside"), target);

    struct stat old {};
    if (::stat(nativePath(target).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    // The descriptor, and with it the lock, is held until the rename is done.
    auto fail = [&](int err, const QString &action) {
        ::unlink(nativePath(tempPath).constData());
        ::close(fd);
        raiseFileError(err, action, target);
    };
    if (int err = writeAllBytes(fd, data.constData(), data.size()))
        fail(err, QStringLiteral("write"));
    if (::fsync(fd) != 0)
        fail(errno, QStringLiteral("flush to the disc"));
    if (doRename(nativePath(tempPath).constData(), nativePath(target).constData()) != 0)
        fail(errno, QStringLiteral("replace"));
    ::close(fd); // the content is on the disc already (fsync)
    syncFolder(folder);
}

} // namespace qor::sys
