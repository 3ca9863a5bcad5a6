#include "runtime/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qor::rt {

namespace {
// The write end of the pipe from the signal handler to the event loop; -1 until installed.
volatile sig_atomic_t g_writeEnd = -1;

std::function<void(int)> &handler()
{
    static std::function<void(int)> f;
    return f;
}

// Only async-signal-safe work here: the number goes through the pipe, the rest runs later.
extern "C" void onSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (g_writeEnd >= 0)
        [[maybe_unused]] auto written = ::write(g_writeEnd, &number, 1);
    errno = saved;
}
void setDisposition(void (*disposition)(int))
{
    struct sigaction action {};
    action.sa_handler = disposition;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
} // namespace

void handleTerminationSignals(std::function<void(int)> onSignalCall)
{
    handler() = std::move(onSignalCall);
    if (g_writeEnd >= 0)
        return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe the signals keep their default: the program is ended at once
    auto *notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [readEnd = fds[0]] {
        unsigned char number = 0;
        while (::read(readEnd, &number, 1) == 1)
            if (handler())
                handler()(number);
    });
    // With the application object the handling goes: a signal then ends the program at once.
    QObject::connect(notifier, &QObject::destroyed, [fds] {
        setDisposition(SIG_DFL);
        g_writeEnd = -1;
        ::close(fds[0]);
        ::close(fds[1]);
    });
    g_writeEnd = fds[1];
    setDisposition(onSignal);
}

} // namespace qor::rt
