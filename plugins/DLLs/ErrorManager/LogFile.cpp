#include "LogFile.h"

#include "runtime/Cp1252.h"
#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <fcntl.h>
#include <unistd.h>

namespace kestrom {

bool appendToLog(const QString &path, const QString &text)
{
    QByteArray bytes = qor::cp1252::encode(text + QStringLiteral("\r\n"));
    int fd = ::open(qor::sys::nativePath(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    int err = qor::sys::writeAllBytes(fd, bytes.constData(), bytes.size());
    bool closed = ::close(fd) == 0;
    return err == 0 && closed;
}

} // namespace kestrom
