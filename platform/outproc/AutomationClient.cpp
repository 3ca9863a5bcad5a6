/*
 * Lets a host use an object that another program serves over D-Bus. Creating one first makes sure
 * the class's bus name has an owner, starting the program if needed, then asks its class factory
 * for an object and keeps the returned path. Property and method calls all go through one blocking
 * call that turns error replies into exceptions. The object is released explicitly or by the
 * destructor, and nothing can be called on it afterwards.
 */
#include "outproc/AutomationClient.h"

#include "outproc/BusNameWait.h"
#include "outproc/DBusErrors.h"
#include "outproc/DBusValues.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

namespace qor::outproc {

namespace {
// A query that fails counts as not served, so the caller goes on to try a start.
bool served(const QDBusConnection &bus, const QString &name)
{
    const QDBusReply<bool> r = bus.interface()->isServiceRegistered(name);
    return r.isValid() && r.value();
}

bool activatable(const QDBusConnection &bus, const QString &name)
{
    const QDBusReply<QStringList> r = bus.interface()->activatableServiceNames();
    return r.isValid() && r.value().contains(name);
}

// Errors a call meets when the program ended just as it was asked (it gave up its name).
bool programWentAway(const QDBusMessage &reply)
{
    const QString n = reply.errorName();
    return n == QLatin1String("org.freedesktop.DBus.Error.NoReply") || n == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || n == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") || n == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
}
} // namespace

// Returns false when the name already had an owner and true when a start was made here; every
// failure is raised as an error, so a normal return means that calls can be sent.
bool ensureServed(const QString &classId, const ClientOptions &options, const QDBusConnection &bus)
{
    const BusNames names = busNamesOf(classId, options.iface);
    if (!bus.isConnected())
        raiseError(ErrNo::CantCreateObject, classId, QStringLiteral("No D-Bus session bus: %1").arg(bus.lastError().message()));
    if (served(bus, names.busName))
        return false;
    // A program the host names is the one it means to run (a build of its own, a copy under test):
    // the bus starts whatever its service file names only when the host names none.
    if (options.programPath.isEmpty() && activatable(bus, names.busName)) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("StartServiceByName"));
        // The bus method takes a name and an unsigned 32-bit flags argument, so the zero must be
        // unsigned for the signature to match.
        m << names.busName << 0u;
        const QDBusMessage r = bus.call(m, QDBus::Block, options.startTimeoutMs);
        if (r.type() == QDBusMessage::ErrorMessage)
            throw errorFromReply(r, classId);
        return true;
    }
    if (options.programPath.isEmpty())
        raiseError(ErrNo::CantCreateObject, classId,
                   QStringLiteral("%1 is not running, the bus cannot start it and no program was named").arg(classId));
    // Checked before the start so that a wrong path is reported as such and not as a program that
    // failed to launch.
    if (!QFileInfo(options.programPath).isExecutable())
        raiseError(ErrNo::CantCreateObject, classId, QStringLiteral("%1 is not an executable program").arg(options.programPath));
    qint64 pid = 0;
    // The process is detached and outlives this host. Its id is kept so that the wait below can
    // tell a program that ended early from one that is merely slow.
    if (!QProcess::startDetached(options.programPath, QStringList{QStringLiteral("-Embedding")} + options.programArguments, QString(), &pid))
        raiseError(ErrNo::CantCreateObject, classId, QStringLiteral("Cannot start %1").arg(options.programPath));
    // A started process does not serve yet: calls can only reach it once it owns the bus name. The
    // time allowed counts from here, after the launch.
    switch (waitForBusName(bus, names.busName, pid, QDeadlineTimer(options.startTimeoutMs))) {
    case NameWait::Served: return true;
    case NameWait::Ended:
        raiseError(ErrNo::CantCreateObject, classId, QStringLiteral("%1 ended before it served %2").arg(options.programPath, classId));
    case NameWait::TimedOut:
        raiseError(ErrNo::CantCreateObject, classId,
                   QStringLiteral("%1 did not serve %2 within %3 ms").arg(options.programPath, classId).arg(options.startTimeoutMs));
    }
    return true;
}

RemoteObject::RemoteObject(const QString &classId, const ClientOptions &options, const QDBusConnection &bus)
    : m_options(options), m_names(busNamesOf(classId, options.iface)), m_bus(bus)
{
}

// Tries twice because a program may give up its name between the check and the call. For example,
// the first round finds the name served, CreateObject answers ServiceUnknown, and the second round
// starts the program and asks again. An error that does not mean the program went away ends the
// loop at once.
std::unique_ptr<RemoteObject> RemoteObject::create(const QString &classId, const ClientOptions &options, const QDBusConnection &bus)
{
    std::unique_ptr<RemoteObject> obj(new RemoteObject(classId, options, bus));
    QDBusMessage reply;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // ensureServed must stay on the left: with the operands swapped, a start in the first
        // round would skip it in the second. The flag stays true once either round has started the
        // program.
        obj->m_startedProgram = ensureServed(classId, options, bus) || obj->m_startedProgram;
        QDBusMessage m = QDBusMessage::createMethodCall(obj->m_names.busName, obj->m_names.classPath,
                                                        QLatin1String(ClassFactoryInterface), QStringLiteral("CreateObject"));
        m << options.boundToCaller;
        reply = bus.call(m, QDBus::Block, options.callTimeoutMs);
        if (reply.type() != QDBusMessage::ErrorMessage || !programWentAway(reply))
            break;
    }
    // When this throws, the path is still empty, so the destructor of the half-made object sends
    // no Release.
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw errorFromReply(reply, classId);
    obj->m_path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    return obj;
}

// Makes no bus call, so a wrong path shows only at the first use. The new object releases the
// remote one like a created one does, unless it is told to keep it.
std::unique_ptr<RemoteObject> RemoteObject::attach(const QString &classId, const QString &objectPath,
                                                   const ClientOptions &options, const QDBusConnection &bus)
{
    std::unique_ptr<RemoteObject> obj(new RemoteObject(classId, options, bus));
    obj->m_path = objectPath;
    return obj;
}

RemoteObject::~RemoteObject()
{
    if (m_keep || m_released || m_path.isEmpty())
        return;
    // An exception leaving a destructor would end the host, and the program may well be gone by
    // now, so a failed release is dropped here. Callers who need to know call release themselves.
    try {
        release();
    } catch (...) {
    }
}

// Blocks until the reply or the call timeout. Error replies become exceptions here, so the callers
// can read the reply's arguments without checking its type.
QDBusMessage RemoteObject::invoke(const QString &interface, const QString &member, const QVariantList &args)
{
    if (m_released)
        raiseError(TransportErr::ObjectDisconnected, m_names.busName, QStringLiteral("The object was released"));
    QDBusMessage m = QDBusMessage::createMethodCall(m_names.busName, m_path, interface, member);
    m.setArguments(args);
    const QDBusMessage r = m_bus.call(m, QDBus::Block, m_options.callTimeoutMs);
    if (r.type() == QDBusMessage::ErrorMessage)
        throw errorFromReply(r, m_names.busName);
    return r;
}

Variant RemoteObject::get(const QString &property)
{
    const QDBusMessage r = invoke(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                  {m_names.interfaceName, property});
    const Variant v = fromDBus(r.arguments().value(0));
    // The value is brought to the type the interface declares, since the wire type may differ from
    // it; a property the interface does not know is returned as it arrived.
    const PropertyDef *p = m_options.iface.property(property);
    return p ? coerce(v, p->type) : v;
}

void RemoteObject::set(const QString &property, const Variant &value)
{
    // The standard Set call expects its value inside a D-Bus variant, hence the extra wrapping.
    // The type sent follows the value itself, not the property's declaration.
    invoke(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
           {m_names.interfaceName, property, QVariant::fromValue(QDBusVariant(toDBusNatural(value)))});
}

void RemoteObject::call(const QString &method, const Args &args)
{
    QVariantList in;
    const MethodDef *m = m_options.iface.method(method);
    // Arguments are matched to the declared parameters by position. With two parameters declared
    // and three arguments given, the first two are converted to the declared types and the third
    // goes in its natural one, as do all arguments of an undeclared method.
    for (size_t i = 0; i < args.size(); ++i)
        in << (m && i < m->parameters.size() ? toDBus(args[i], m->parameters[i].type) : toDBusNatural(args[i]));
    invoke(m_names.interfaceName, method, in);
}

void RemoteObject::sendCommand(int32_t commandId, int16_t classId, const QString &objectName)
{
    call(QStringLiteral("SendCommand"), {Variant(commandId), Variant(classId), Variant(objectName)});
}

// Calling it again after a success does nothing, so an explicit release followed by the destructor
// sends only one Release.
void RemoteObject::release()
{
    if (m_released)
        return;
    invoke(QLatin1String(ObjectInterface), QStringLiteral("Release"), {});
    m_released = true; // not before: a failed release leaves the object usable and releasable
}

} // namespace qor::outproc
