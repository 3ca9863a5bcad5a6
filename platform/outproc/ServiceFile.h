#pragma once
#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace qor::outproc {

// D-Bus service files let the session bus start a program the first time a host calls its class.

// The user's D-Bus services folder: $XDG_DATA_HOME/dbus-1/services, or
// ~/.local/share/dbus-1/services.
QString userServicesFolder();

// The text of the service file: the class identity as name, and the program started with
// "-Embedding" (plus extraArguments), each word quoted for the bus's command-line parser.
// Raises 5 for a class identity that is not a valid bus name or a program path that is not absolute.
QString serviceFileText(const QString &classId, const QString &programPath, const QStringList &extraArguments = {});

// Writes <folder>/<classId>.service atomically (folder: the user's services folder when empty),
// and asks the bus, when one is reachable, to read its service folders again. Returns the path.
// Raises 75 when the file cannot be written.
QString installServiceFile(const QString &classId, const QString &programPath,
                           const QStringList &extraArguments = {}, const QString &folder = {});

// Removes the class's service file; true when there was one.
bool removeServiceFile(const QString &classId, const QString &folder = {});

// Asks the bus to read its configuration and service folders again (failures are ignored).
void reloadBusConfiguration(const QDBusConnection &bus);

} // namespace qor::outproc
