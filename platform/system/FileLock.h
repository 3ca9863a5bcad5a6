#pragma once
#include <QString>

// An exclusive lock between processes (and between threads) held on a lock file beside the file it
// guards. The kernel drops the lock when its holder ends, even by a crash, so a lock is never left
// stale. The lock file itself stays on disc.
namespace qor::sys {

class FileLock {
public:
    // Waits up to `timeoutMs` for the lock on `lockPath` (created when missing); raises a file
    // run-time error when the file cannot be created or the lock is not granted in time.
    explicit FileLock(const QString &lockPath, int timeoutMs = 10000);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd = -1;
};

} // namespace qor::sys
