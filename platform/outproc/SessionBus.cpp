/*
 * Finds a D-Bus session bus for a host or runs one for it. ensureSessionBus() looks for a
 * configured bus first and calls start() only when there is none. Both routes end in the same
 * shared state, DBUS_SESSION_BUS_ADDRESS in this process's environment, so they have to run before
 * anything connects to the session bus.
 */
#include "outproc/SessionBus.h"

#include "automation/VbError.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace qor::outproc {

std::unique_ptr<PrivateSessionBus> PrivateSessionBus::start(int timeoutMs)
{
    std::unique_ptr<PrivateSessionBus> bus(new PrivateSessionBus);
    bus->m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qor-bus-XXXXXX"));
    if (!bus->m_dir->isValid())
        raiseError(ErrNo::CantCreateObject, {}, QStringLiteral("Cannot make a folder for a private session bus"));
    bus->m_daemon = std::make_unique<QProcess>();
    bus->m_daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --nofork keeps the daemon a direct child, so the destructor's terminate() reaches it;
    // --print-address=1 writes the address to stdout, where it is read below.
    bus->m_daemon->start(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                          QStringLiteral("--print-address=1"),
                          QStringLiteral("--address=unix:path=") + bus->m_dir->filePath(QStringLiteral("bus"))});
    if (!bus->m_daemon->waitForStarted(timeoutMs))
        raiseError(ErrNo::CantCreateObject, {},
                   QStringLiteral("No session bus is running and dbus-daemon could not be started: %1").arg(bus->m_daemon->errorString()));
    // Output can arrive in pieces, so this waits for a whole line; timeoutMs limits each wait, not
    // their sum.
    while (!bus->m_daemon->canReadLine()) {
        if (!bus->m_daemon->waitForReadyRead(timeoutMs))
            raiseError(ErrNo::CantCreateObject, {}, QStringLiteral("The private session bus did not start"));
    }
    bus->m_address = QString::fromLocal8Bit(bus->m_daemon->readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->m_address.toLocal8Bit());
    return bus;
}

// Stops the daemon before the members are destroyed and m_dir removes the socket's folder; kill()
// follows when terminate() has had no effect for 3 seconds.
PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon && m_daemon->state() != QProcess::NotRunning) {
        m_daemon->terminate();
        if (!m_daemon->waitForFinished(3000)) {
            m_daemon->kill();
            m_daemon->waitForFinished(3000);
        }
    }
}

bool sessionBusConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    const QString socket = runtime + QStringLiteral("/bus");
    if (!QFileInfo(socket).exists())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", (QStringLiteral("unix:path=") + socket).toLocal8Bit());
    return true;
}

std::unique_ptr<PrivateSessionBus> ensureSessionBus()
{
    if (sessionBusConfigured())
        return nullptr;
    return PrivateSessionBus::start();
}

} // namespace qor::outproc
