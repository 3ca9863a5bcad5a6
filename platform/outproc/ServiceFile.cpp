/*
 * Writes and removes the files through which the session bus starts a program on demand.
 * Installing first builds the text and path, which checks the arguments, then replaces the file
 * and asks a connected bus to reload. Removing ends with the same reload, provided a file was
 * deleted.
 */
#include "outproc/ServiceFile.h"

#include "automation/VbError.h"
#include "outproc/ClassInterface.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qor::outproc {

namespace {
// One word for the bus's shell-like parser: single quotes, with a single quote written as '\''.
QString quoted(const QString &word)
{
    QString w = word;
    // Inner quotes are replaced before the outer ones are added, or those would be escaped too:
    // it's becomes 'it'\''s'.
    w.replace(u'\'', QLatin1String("'\\''"));
    return u'\'' + w + u'\'';
}

QString servicePath(const QString &classId, const QString &folder)
{
    // The identity becomes the file name; one that passes holds no '/', so the file lies directly
    // in the folder.
    if (!isValidClassIdentity(classId))
        raiseError(ErrNo::InvalidCall, {}, QStringLiteral("\"%1\" is not a valid class identity for the bus").arg(classId));
    return QDir(folder.isEmpty() ? userServicesFolder() : folder).filePath(classId + QStringLiteral(".service"));
}
} // namespace

QString userServicesFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rules have a relative path ignored, so it falls back like an unset one.
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/dbus-1/services");
}

QString serviceFileText(const QString &classId, const QString &programPath, const QStringList &extraArguments)
{
    if (!isValidClassIdentity(classId))
        raiseError(ErrNo::InvalidCall, {}, QStringLiteral("\"%1\" is not a valid class identity for the bus").arg(classId));
    // The file is read line by line, so a line break in the path would cut Exec short; it raises
    // the same error as a relative path.
    if (!QDir::isAbsolutePath(programPath) || programPath.contains(u'\n'))
        raiseError(ErrNo::InvalidCall, {}, QStringLiteral("The program path \"%1\" must be absolute").arg(programPath));
    QStringList words{quoted(programPath), QStringLiteral("-Embedding")};
    for (const QString &a : extraArguments) {
        if (a.contains(u'\n'))
            raiseError(ErrNo::InvalidCall, {}, QStringLiteral("A program argument cannot hold a line break"));
        words << quoted(a);
    }
    // Both values go in through one arg() call, so a "%2" in the program path stays as it is.
    return QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(classId, words.join(u' '));
}

QString installServiceFile(const QString &classId, const QString &programPath, const QStringList &extraArguments,
                           const QString &folder)
{
    // Comes first so that a bad argument raises before any folder or file is made.
    const QString text = serviceFileText(classId, programPath, extraArguments);
    const QString path = servicePath(classId, folder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The text goes to a temporary file that commit() renames into place, so a failure leaves an
    // existing service file as it was. A folder that could not be made shows up here as a failed
    // open.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        raiseError(ErrNo::PathFileAccessError, {}, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    // Without a session bus the file is still installed.
    if (QDBusConnection::sessionBus().isConnected())
        reloadBusConfiguration(QDBusConnection::sessionBus());
    return path;
}

bool removeServiceFile(const QString &classId, const QString &folder)
{
    // False also covers a file that exists but could not be deleted; an invalid identity raises
    // instead.
    const bool removed = QFile::remove(servicePath(classId, folder));
    if (removed && QDBusConnection::sessionBus().isConnected())
        reloadBusConfiguration(QDBusConnection::sessionBus());
    return removed;
}

void reloadBusConfiguration(const QDBusConnection &bus)
{
    QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig"));
    // Blocks the caller for up to five seconds; the reply is dropped.
    bus.call(m, QDBus::Block, 5000);
}

} // namespace qor::outproc
