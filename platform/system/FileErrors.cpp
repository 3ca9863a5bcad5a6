/*
 * Turns an errno value into a raised run-time error: the number is chosen first, then the text is
 * built around that number's standard description, and both go to raiseError. The longer
 * raiseFileError skips the errno step and takes number and reason from its caller.
 */
#include "system/FileErrors.h"

#include "automation/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace qor::sys {

int32_t fileErrorNumber(int err, const QString &path)
{
    // ENOENT does not tell a missing file from a missing folder, so the folder is looked up here:
    // "/a/b.txt" without "/a" gives PathNotFound, with it FileNotFound.
    if (err == ENOENT && !path.isEmpty() && !QFileInfo(path).absoluteDir().exists())
        return ErrNo::PathNotFound;
    switch (err) {
    case ENOENT: return ErrNo::FileNotFound;
    case ENOTDIR: return ErrNo::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return ErrNo::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrNo::DiskFull;
    case EIO: return ErrNo::DeviceIoError;
    case ENAMETOOLONG:
    case EINVAL: return ErrNo::BadFileNameOrNumber;
    default: return ErrNo::PathFileAccessError;
    }
}

QString fileErrorDescription(int err, const QString &action, const QString &path)
{
    // One arg() call fills all four places together, so a "%1" inside the path stays as it is.
    return QStringLiteral("%1: cannot %2 '%3' (%4)")
        .arg(standardDescription(fileErrorNumber(err, path)), action, path, QString::fromLocal8Bit(std::strerror(err)));
}

void raiseFileError(int err, const QString &action, const QString &path)
{
    raiseError(fileErrorNumber(err, path), QStringLiteral("System"), fileErrorDescription(err, action, path));
}

void raiseFileError(int32_t number, const QString &action, const QString &path, const QString &reason)
{
    raiseError(number, QStringLiteral("System"),
               QStringLiteral("%1: cannot %2 '%3' (%4)").arg(standardDescription(number), action, path, reason));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace qor::sys
