/*
 * Builds a file's stamp from one stat call, and gives none for an empty path, a failed stat or
 * anything but a regular file.
 */
#include "system/ParsedFileCache.h"

#include <QFile>
#include <ctime>
#include <sys/stat.h>

namespace qor::sys {

namespace {
int64_t nanoseconds(const timespec &t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }
} // namespace

std::optional<FileStamp> stampOf(const QString &path, int settleSeconds)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    FileStamp s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modifiedNs = nanoseconds(st.st_mtim);
    s.changedNs = nanoseconds(st.st_ctim);
    // With 2 settle seconds, a change 1.5 s ago is unsettled; so is a change time ahead of the
    // clock, whose difference is negative.
    s.settled = nanoseconds(now) - s.changedNs >= int64_t(settleSeconds) * 1000000000;
    return s;
}

} // namespace qor::sys
