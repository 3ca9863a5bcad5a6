/*
 * Finds the folder for temporary files and creates empty files with unique names in a given
 * folder, reporting failure through an empty path and an optional message instead of raising.
 */
#include "system/TempFiles.h"

#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace qor::sys {

QString tempFolder()
{
    const QString folder = QDir::tempPath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("./");
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString createTempFile(const QString &folder, const QString &prefix, QString *error)
{
    // Only the characters that enter the name are checked, so "abc/d" is accepted as "abc".
    const QString start = prefix.left(3);
    if (start.contains(QLatin1Char('/')) || start.contains(QChar(0))) {
        if (error)
            *error = QStringLiteral("The prefix '%1' of a temporary file name holds a '/'").arg(start);
        return {};
    }
    QString base = folder.isEmpty() ? QStringLiteral(".") : folder;
    // Stopping at one character keeps the root folder "/" from shrinking to an empty path.
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString path;
    int fd = createUniqueFile(base, start, QStringLiteral(".tmp"), 0600, path);
    if (fd < 0) {
        if (error)
            *error = fileErrorDescription(errno, QStringLiteral("create a temporary file in"), base);
        return {};
    }
    ::close(fd);
    return path;
}

} // namespace qor::sys
