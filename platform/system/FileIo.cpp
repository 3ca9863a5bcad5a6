/*
 * Wraps open, read and write so that a failure comes back as errno, either as the result or, from
 * createUniqueFile, in errno itself. Interrupted reads and writes are repeated, and short ones are
 * continued.
 */
#include "system/FileIo.h"

#include "system/FileErrors.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor::sys {

int readWholeFile(const QString &path, QByteArray &out)
{
    // A read that fails midway leaves the bytes read so far in `out`; only a result of 0 means the
    // content is whole.
    out.clear();
    int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // When fstat fails, the zeroed mode is no folder, so errno is taken. It is saved before
        // close(), which may change it.
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return err;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return err;
        }
        if (n == 0)
            break;
        out.append(buffer, n);
    }
    ::close(fd);
    return 0;
}

int writeAllBytes(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write may take fewer bytes than asked: 4 of 10 leaves 6 for the next round.
        data += n;
        size -= n;
    }
    return 0;
}

int createUniqueFile(const QString &folder, const QString &prefix, const QString &suffix, int mode, QString &path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = QStringLiteral("%1/%2%3%4")
                   .arg(folder, prefix)
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                   .arg(suffix);
        int fd = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a name already in use draws another random number; any other failure returns at
        // once with open's errno.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace qor::sys
