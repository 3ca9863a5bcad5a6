/*
 * Takes an exclusive flock by polling: the constructor tries without blocking and sleeps between
 * tries until the lock is granted or the time is up, and the destructor releases it.
 */
#include "system/FileLock.h"

#include "automation/VbError.h"
#include "system/FileErrors.h"

#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qor::sys {

FileLock::FileLock(const QString &lockPath, int timeoutMs)
{
    m_fd = ::open(nativePath(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        raiseFileError(errno, QStringLiteral("create the lock file"), lockPath);
    QElapsedTimer waited;
    waited.start();
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A constructor that raises gets no destructor call, so the descriptor is closed here,
            // after errno is saved.
            int err = errno;
            ::close(m_fd);
            raiseFileError(err, QStringLiteral("lock"), lockPath);
        }
        // Checked after a failed try, so a timeout of 0 still makes one attempt.
        if (waited.elapsed() >= timeoutMs) {
            ::close(m_fd);
            raiseFileError(ErrNo::PermissionDenied, QStringLiteral("lock"), lockPath,
                           QStringLiteral("another program holds the lock"));
        }
        QThread::msleep(5);
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

} // namespace qor::sys
