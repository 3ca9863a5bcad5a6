#include "outproc/BusNameWait.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qor::outproc {

namespace {
// Looks again this often whatever was announced: a lost announcement costs no more than this.
constexpr int kRecheckMs = 100;

bool served(const QDBusConnection &bus, const QString &name)
{
    const QDBusReply<bool> r = bus.interface()->isServiceRegistered(name);
    return r.isValid() && r.value();
}

// A descriptor that becomes readable when the process ends; -1 where the system has none.
int processDescriptor(qint64 pid)
{
#ifdef SYS_pidfd_open
    if (pid > 0)
        return int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#endif
    return -1;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};
} // namespace

NameWait waitForBusName(const QDBusConnection &bus, const QString &name, qint64 pid, QDeadlineTimer deadline)
{
    // The bus announces the new owner to a watcher that lives in a thread of its own, which wakes
    // this one through an event descriptor; this thread waits in poll() and runs no events.
    const Descriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    const Descriptor ended(processDescriptor(pid));
    QThread watching;
    auto *watcher = new QDBusServiceWatcher(name, bus, QDBusServiceWatcher::WatchForRegistration);
    watcher->moveToThread(&watching);
    QObject::connect(&watching, &QThread::finished, watcher, &QObject::deleteLater);
    QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, watcher, [fd = wake.fd()] {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
    }, Qt::DirectConnection);
    watching.start();
    struct Stop {
        QThread &thread;
        ~Stop()
        {
            thread.quit();
            thread.wait();
        }
    } stop{watching};

    for (;;) {
        if (served(bus, name))
            return NameWait::Served;
        if (ended.fd() < 0 && pid > 0 && ::kill(pid_t(pid), 0) != 0)
            return NameWait::Ended;
        if (deadline.hasExpired())
            return NameWait::TimedOut;
        pollfd fds[2] = {{wake.fd(), POLLIN, 0}, {ended.fd(), POLLIN, 0}};
        const int wait = int(std::min<qint64>(deadline.remainingTime(), kRecheckMs));
        if (::poll(fds, ended.fd() >= 0 ? 2 : 1, std::max(wait, 0)) > 0) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = ::read(wake.fd(), &count, sizeof count);
            if ((fds[1].revents & POLLIN) && !served(bus, name))
                return NameWait::Ended;
        }
    }
}

} // namespace qor::outproc
