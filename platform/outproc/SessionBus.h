#pragma once
#include <QString>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace qor::outproc {

// A session bus of this process's own, for hosts that run where no session bus is (a plain
// terminal, CI): a dbus-daemon with the session configuration, listening on a socket in a new
// folder only the user can enter. Programs that the host starts inherit its address.
class PrivateSessionBus {
public:
    // Starts the daemon and points DBUS_SESSION_BUS_ADDRESS of this process at it; raises 429 when
    // the daemon cannot be started. Call before the first use of the session bus.
    static std::unique_ptr<PrivateSessionBus> start(int timeoutMs = 10000);
    ~PrivateSessionBus(); // ends the daemon

    const QString &address() const { return m_address; }

private:
    PrivateSessionBus() = default;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_daemon;
    QString m_address;
};

// Whether this process has a session bus to talk to: DBUS_SESSION_BUS_ADDRESS is set, or the
// user's bus socket ($XDG_RUNTIME_DIR/bus) exists (the address is then set from it).
bool sessionBusConfigured();

// The session bus for a host: nothing when one is configured, else a private one that lives as
// long as the returned object.
std::unique_ptr<PrivateSessionBus> ensureSessionBus();

} // namespace qor::outproc
