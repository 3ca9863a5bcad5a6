#pragma once
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QString>

namespace qor::outproc {

enum class NameWait { Served, Ended, TimedOut };

// Waits until `name` has an owner on `bus` (Served), the process `pid` has ended (Ended; 0: no
// process to watch) or the deadline has passed (TimedOut). The bus's announcement of the new
// owner ends the wait at once, as does the process's end: the wait runs a local event loop, which
// takes no user input. Without an application object it asks the bus every 2 ms instead.
NameWait waitForBusName(const QDBusConnection &bus, const QString &name, qint64 pid, QDeadlineTimer deadline);

} // namespace qor::outproc
