/*
 * Sends the call asynchronously and turns a local event loop until either the reply watcher or a
 * timer of the same length quits it.
 */
#include "outproc/CallWithEvents.h"

#include <QDBusError>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

namespace qor::outproc {

QDBusMessage callWithEvents(const QDBusConnection &bus, const QDBusMessage &call, int timeoutMs)
{
    const QDBusPendingCall pending = bus.asyncCall(call, timeoutMs);
    QEventLoop loop;
    // The watcher reports an answer that came before it was made as well.
    QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // An answer already in hand skips the loop.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Both signals end the loop alike, so the watcher's state decides: an answer that arrived
    // together with the time-out is still returned.
    if (watcher.isFinished())
        return watcher.reply();
    return call.createErrorReply(QDBusError::NoReply,
                                 QStringLiteral("%1 did not answer %2 within %3 ms").arg(call.service(), call.member()).arg(timeoutMs));
}

} // namespace qor::outproc
