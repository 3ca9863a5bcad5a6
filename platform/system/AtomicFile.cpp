#include "system/AtomicFile.h"

#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

void writeFileAtomically(const QString &path, const QByteArray &data)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString target = info.absoluteFilePath();

    QString tempPath;
    int fd = createUniqueFile(folder, QLatin1Char('.') + info.fileName() + QLatin1Char('.'), QStringLiteral(".tmp"),
                              0644, tempPath);
    if (fd < 0)
        raiseFileError(errno, QStringLiteral("write a temporary file beside"), target);

    struct stat old {};
    if (::stat(nativePath(target).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    auto fail = [&](const QString &action) {
        int err = errno;
        ::close(fd);
        ::unlink(nativePath(tempPath).constData());
        raiseFileError(err, action, target);
    };
    if (int err = writeAllBytes(fd, data.constData(), data.size())) {
        errno = err;
        fail(QStringLiteral("write"));
    }
    if (::fsync(fd) != 0)
        fail(QStringLiteral("flush to the disc"));
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(nativePath(tempPath).constData());
        raiseFileError(err, QStringLiteral("write"), target);
    }
    if (doRename(nativePath(tempPath).constData(), nativePath(target).constData()) != 0) {
        int err = errno;
        ::unlink(nativePath(tempPath).constData());
        raiseFileError(err, QStringLiteral("replace"), target);
    }
    syncFolder(folder);
}

} // namespace qor::sys
