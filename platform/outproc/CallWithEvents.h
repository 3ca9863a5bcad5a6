#pragma once
#include <QDBusConnection>
#include <QDBusMessage>

namespace qor::outproc {

// Calls and waits for the answer while the caller's own events run (other than user input), so
// that a process may call objects it serves itself through a second connection. The answer, or
// a D-Bus error: NoReply when none came within timeoutMs. Unlike the library's blocking call
// that runs events, the wait cannot miss an answer that arrives while it is being set up, and
// its bound does not rest on the transport's own timer alone.
QDBusMessage callWithEvents(const QDBusConnection &bus, const QDBusMessage &call, int timeoutMs);

} // namespace qor::outproc
