/*
 * Answers questions about paths by asking the file system afresh, except that fullPath works on
 * the text alone, with the current folder as its base. Failures come back as false or an empty
 * string.
 */
#include "system/Paths.h"

#include "system/FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor::sys {

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Works without an application object: the link leads to the executable, and dropping the last
    // part turns "/opt/q/app" into "/opt/q".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

bool fileExists(const QString &name)
{
    struct stat st {};
    return !name.isEmpty() && ::stat(nativePath(name).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

QString fullPath(const QString &name, int *extensionDot)
{
    if (extensionDot)
        *extensionDot = 0;
    if (name.isEmpty())
        return {};
    QString full = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    // cleanPath drops a trailing "/", so it is put back.
    if (name.endsWith(QLatin1Char('/')) && !full.endsWith(QLatin1Char('/')))
        full += QLatin1Char('/');
    const qsizetype partStart = full.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = full.lastIndexOf(QLatin1Char('.'));
    // "/a/b.txt" has its last part at index 3 and its dot at 4, giving 5. In "/a/.profile" both
    // are 3, and in "/a.b/c" the dot comes before the part, so both give 0.
    if (extensionDot && dot > partStart)
        *extensionDot = int(dot + 1);
    return full;
}

bool pathExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString last = info.fileName();
    if (!last.contains(QLatin1Char('*')) && !last.contains(QLatin1Char('?')))
        return info.exists();
    const QDir folder = info.dir();
    // Hidden and System let the pattern also match dot files and broken links.
    return folder.exists()
        && !folder.entryList({last}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool canOpenForReading(const QString &path)
{
    if (path.isEmpty())
        return false;
    int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Opening a folder read-only succeeds on Linux, so the type must be checked as well.
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return ok;
}

} // namespace qor::sys
