#include "system/AtomicFile.h"

#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <QFileInfo>
#include <QRandomGenerator>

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

// Creates "<folder>/.<name>.<random>.tmp" exclusively; returns the descriptor or -1 (errno set).
int createTemporary(const QString &folder, const QString &name, QString &tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = QStringLiteral("%1/.%2.%3.tmp")
                       .arg(folder, name)
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        int fd = ::open(nativePath(tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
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

void writeFileAtomically(const QString &path, const QByteArray &data)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString target = info.absoluteFilePath();

    QString tempPath;
    int fd = createTemporary(folder, info.fileName(), tempPath);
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
