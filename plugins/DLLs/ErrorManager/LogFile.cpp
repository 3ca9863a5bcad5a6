#include "LogFile.h"

#include "runtime/Cp1252.h"
#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrom {

bool appendToLog(const QString &path, const QString &text)
{
    QByteArray bytes = qor::cp1252::encode(text + QStringLiteral("\r\n"));
    int fd = ::open(qor::sys::nativePath(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        ::close(fd);
        return false;
    }
    int err = qor::sys::writeAllBytes(fd, bytes.constData(), bytes.size());
    // A write that stopped part way (a full disk, a size limit) would leave half a protocol in the
    // log: the file goes back to what it held.
    if (err != 0 && ::ftruncate(fd, before.st_size) != 0)
        err = errno;
    bool closed = ::close(fd) == 0;
    return err == 0 && closed;
}

} // namespace kestrom
