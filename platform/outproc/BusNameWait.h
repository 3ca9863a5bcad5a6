#pragma once
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QString>

namespace qor::outproc {

enum class NameWait { Served, Ended, TimedOut };

// Blocks until `name` has an owner on `bus` (Served), the process `pid` has ended (Ended; 0: no
// process to watch) or the deadline has passed (TimedOut). The bus's announcement of the new
// owner ends the wait at once; the caller's own events do not run meanwhile.
NameWait waitForBusName(const QDBusConnection &bus, const QString &name, qint64 pid, QDeadlineTimer deadline);

} // namespace qor::outproc
