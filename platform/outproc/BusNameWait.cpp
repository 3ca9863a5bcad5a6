#include "outproc/BusNameWait.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <memory>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qor::outproc {

namespace {
// Looks again this often whatever was announced: a lost announcement costs no more than this.
constexpr qint64 kRecheckMs = 100;
// Without an application object (no event loop) the name is asked for this often.
constexpr int kPollMs = 2;

bool served(const QDBusConnection &bus, const QString &name)
{
    const QDBusReply<bool> r = bus.interface()->isServiceRegistered(name);
    return r.isValid() && r.value();
}

// A descriptor that becomes readable when the process ends; none where the system has none.
class ProcessEnd {
public:
    explicit ProcessEnd(qint64 pid) : m_pid(pid)
    {
#ifdef SYS_pidfd_open
        if (pid > 0)
            m_fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#endif
    }
    ~ProcessEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ProcessEnd(const ProcessEnd &) = delete;
    ProcessEnd &operator=(const ProcessEnd &) = delete;
    int fd() const { return m_fd; }
    bool ended() const
    {
        if (m_fd < 0)
            return m_pid > 0 && ::kill(pid_t(m_pid), 0) != 0;
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    qint64 m_pid;
    int m_fd = -1;
};
} // namespace

NameWait waitForBusName(const QDBusConnection &bus, const QString &name, qint64 pid, QDeadlineTimer deadline)
{
    const ProcessEnd process(pid);
    // The bus announces the new owner to the watcher, the process descriptor tells the end, and a
    // timer the next look; each ends one turn of a local event loop that takes no user input.
    std::unique_ptr<QEventLoop> loop;
    std::unique_ptr<QDBusServiceWatcher> watcher;
    std::unique_ptr<QSocketNotifier> end;
    QTimer recheck;
    recheck.setSingleShot(true);
    if (QCoreApplication::instance()) {
        loop = std::make_unique<QEventLoop>();
        watcher = std::make_unique<QDBusServiceWatcher>(name, bus, QDBusServiceWatcher::WatchForRegistration);
        QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceRegistered, loop.get(), &QEventLoop::quit);
        if (process.fd() >= 0) {
            end = std::make_unique<QSocketNotifier>(process.fd(), QSocketNotifier::Read);
            QObject::connect(end.get(), &QSocketNotifier::activated, loop.get(), &QEventLoop::quit);
        }
        QObject::connect(&recheck, &QTimer::timeout, loop.get(), &QEventLoop::quit);
    }
    for (;;) {
        if (served(bus, name))
            return NameWait::Served;
        if (process.ended())
            return NameWait::Ended;
        if (deadline.hasExpired())
            return NameWait::TimedOut;
        if (!loop) {
            QThread::msleep(kPollMs);
            continue;
        }
        recheck.start(int(std::clamp<qint64>(deadline.remainingTime(), 0, kRecheckMs)));
        loop->exec(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace qor::outproc
