/*
 * Serves one automation class on a D-Bus connection and ends the process once nothing needs it.
 * start() registers a virtual node for the whole path tree and then takes the bus name. The node
 * queues calls to dispatch(), which picks the class or an object by its path, and serve() runs the
 * member and sends the answer. Objects stay in m_objects until releaseObject() takes them out, but
 * their termination waits for calls still running. checkLifetime(), run by a timer and after
 * terminations, reads m_objects and the two counters to decide whether endProcess() may follow.
 */
#include "outproc/AutomationServer.h"

#include "outproc/DBusErrors.h"
#include "outproc/DBusValues.h"
#include "outproc/NodeDescriptions.h"
#include "runtime/PhaseLog.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <csignal>

#include <set>

namespace qor::outproc {

namespace {
const QString propertiesIface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString introspectableIface = QStringLiteral("org.freedesktop.DBus.Introspectable");

QDBusMessage dbusError(const QDBusMessage &msg, const char *name, const QString &text)
{
    return msg.createErrorReply(QLatin1String(name), text);
}

// The run-time error of the exception being handled, with the class identity as source when the
// member gave none. Call only inside a catch block.
VbError currentError(const QString &classId)
{
    VbError e(ErrNo::InvalidCall);
    try {
        // The conversion may itself throw for an exception it does not know, so it sits in its own
        // try and the handler below supplies a general error.
        e = toVbError(std::current_exception());
    } catch (...) {
        e = VbError(ErrNo::InvalidCall, classId, QStringLiteral("The member failed with an unknown exception"));
    }
    return e.source().isEmpty() ? VbError(e.number(), classId, e.description()) : e;
}
} // namespace

// Held by shared_ptr: a running call keeps its copy, so the instance outlives its removal from
// m_objects. A non-empty owner marks a bound object; users and lastUse matter only while owner is
// empty.
struct AutomationServer::Instance {
    int id = 0;
    // Emptied by finishTermination(), so an empty reference also means that termination has begun.
    ObjectRef object;
    QString owner;        // the creator's unique bus name when the object is bound to it
    int callsRunning = 0; // member calls of this object not yet returned
    bool released = false;
    std::set<QString> users; // unbound: the clients on the bus that created or called it
    QElapsedTimer lastUse;   // unbound: since its last creation or call
};

// Receives every message for the class's paths. An Introspect call is answered at once; every other
// call is queued to the server's thread and answered when its member returns.
class AutomationServer::Node : public QDBusVirtualObject {
public:
    explicit Node(AutomationServer *server) : m_server(server) {}
    QString introspect(const QString &path) const override
    {
        // This node is registered for "/" and everything below it, so paths given to serveAlso()
        // must be looked up before the server's own answer.
        if (QDBusVirtualObject *other = m_server->otherNode(path))
            return other->introspect(path);
        return m_server->introspect(path);
    }
    bool handleMessage(const QDBusMessage &msg, const QDBusConnection &bus) override
    {
        if (QDBusVirtualObject *other = m_server->otherNode(msg.path()))
            return other->handleMessage(msg, bus);
        // False tells Qt that the message was not handled here; signals and replies are not for
        // this node.
        if (msg.type() != QDBusMessage::MethodCallMessage)
            return false;
        if (msg.member() == QLatin1String("Introspect")
            && (msg.interface().isEmpty() || msg.interface() == introspectableIface)) {
            m_server->reply(msg.createReply(m_server->introspect(msg.path())));
            return true;
        }
        // The message is captured by value because the member runs after this function has
        // returned. Returning true keeps Qt from sending an error reply of its own in the
        // meantime.
        QMetaObject::invokeMethod(m_server, [s = m_server, msg] { s->dispatch(msg); }, Qt::QueuedConnection);
        return true;
    }

private:
    AutomationServer *m_server;
};

// m_names is computed from m_class, not from the moved-from cls, so m_class must stay declared
// before m_names. m_bus is only a placeholder until start() assigns the real connection.
AutomationServer::AutomationServer(ServerClass cls, QObject *parent)
    : QObject(parent), m_class(std::move(cls)), m_names(busNamesOf(m_class.classId, m_class.iface)),
      m_bus(QString())
{
    m_lifetimeTimer.setInterval(m_class.lifetimeCheckMs);
    connect(&m_lifetimeTimer, &QTimer::timeout, this, &AutomationServer::checkLifetime);
}

AutomationServer::~AutomationServer()
{
    // Only a server that started and has not gone through endProcess() still holds the name and
    // the path tree.
    if (m_started && !m_ended) {
        m_bus.unregisterService(m_names.busName);
        m_bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    }
}

QDBusConnection AutomationServer::servingBus()
{
    // A program the bus started talks to that bus (it may not be the session bus of the
    // environment, for example a host's private bus).
    if (!qEnvironmentVariableIsEmpty("DBUS_STARTER_ADDRESS"))
        return QDBusConnection::connectToBus(QDBusConnection::ActivationBus, QStringLiteral("qor-outproc-activation"));
    return QDBusConnection::sessionBus();
}

void AutomationServer::start() { start(servingBus()); }

void AutomationServer::start(const QDBusConnection &bus)
{
    // A served program outlives the host that started it and may have inherited the host's pipes
    // as its standard output and error: once the host is gone, a diagnostic written there must
    // fail, not end the program with its dialog open.
    std::signal(SIGPIPE, SIG_IGN);
    m_bus = bus;
    if (!m_bus.isConnected())
        raiseError(ErrNo::CantCreateObject, m_class.classId,
                   QStringLiteral("No D-Bus session bus to serve %1 on: %2").arg(m_class.classId, m_bus.lastError().message()));
    // The objects are registered before the name is requested, so a host that sees the name can
    // already reach the class path.
    m_node = std::make_unique<Node>(this);
    if (!m_bus.registerVirtualObject(QStringLiteral("/"), m_node.get(), QDBusConnection::SubPath))
        raiseError(ErrNo::CantCreateObject, m_class.classId, QStringLiteral("Cannot register the objects of %1 on the bus").arg(m_class.classId));
    // The watcher begins with no names; createObject() and noteUser() add clients one by one.
    m_watcher = new QDBusServiceWatcher(QString(), m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &AutomationServer::releaseObjectsOf);
    // Without queueing, a second process learns at once that the name is taken instead of waiting
    // behind the first, and a running server cannot be replaced.
    const auto r = m_bus.interface()->registerService(m_names.busName, QDBusConnectionInterface::DontQueueService,
                                                      QDBusConnectionInterface::DontAllowReplacement);
    if (!r.isValid() || r.value() != QDBusConnectionInterface::ServiceRegistered) {
        // Undone here because the destructor skips its cleanup while m_started is false.
        m_bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        raiseError(ErrNo::CantCreateObject, m_class.classId,
                   r.isValid() ? QStringLiteral("%1 is already served by another process").arg(m_class.classId)
                               : r.error().message());
    }
    // Set only after every step succeeded; until then checkLifetime() returns at once. The clock
    // started next measures firstObjectTimeoutMs.
    m_started = true;
    m_sinceStart.start();
    m_lifetimeTimer.start();
}

void AutomationServer::serveAlso(const QString &path, QDBusVirtualObject *node)
{
    // The pointer is not owned, so the node must stay alive as long as messages can arrive. The
    // path is matched exactly, without its children, and a second node for the same path replaces
    // the first.
    if (node)
        m_otherNodes[path] = node;
}

QDBusVirtualObject *AutomationServer::otherNode(const QString &path) const
{
    const auto it = m_otherNodes.find(path);
    return it == m_otherNodes.end() ? nullptr : it->second;
}

void AutomationServer::reply(const QDBusMessage &msg)
{
    m_bus.send(msg);
}

QString AutomationServer::introspect(const QString &path) const
{
    if (path == QLatin1String("/"))
        return introspectRoot(m_names);
    if (path == m_names.classPath) {
        std::vector<int> ids;
        for (const auto &[id, inst] : m_objects)
            ids.push_back(id);
        return introspectClass(ids);
    }
    // objectId() gives 0 for a foreign path, and ids start at 1, so the lookup of 0 finds nothing.
    if (m_objects.count(objectId(path)))
        return introspectObject(m_names, m_class.iface);
    return QStringLiteral("<node/>");
}

int AutomationServer::objectId(const QString &path) const
{
    const QString prefix = m_names.classPath + u'/';
    if (!path.startsWith(prefix))
        return 0;
    const QString number = path.mid(prefix.size());
    const int id = number.toInt();
    // Converting back accepts only the spelling that createObject() gives out: "7" yields 7, while
    // "007" and "+7" read as 7 but differ from "7" and yield 0. Text that is no number, or too
    // large for int, reads as 0.
    return id > 0 && QString::number(id) == number ? id : 0;
}

void AutomationServer::dispatch(const QDBusMessage &msg)
{
    const QString path = msg.path();
    if (path == m_names.classPath)
        return dispatchClass(msg);
    // Looked up now and not when the message was queued, since an earlier message in the queue may
    // have released the object.
    const int id = objectId(path);
    if (m_objects.count(id))
        return dispatchObject(msg, id);
    reply(dbusError(msg, "org.freedesktop.DBus.Error.UnknownObject",
                    id > 0 ? QStringLiteral("No object %1 (it was released or never created)").arg(path)
                       : QStringLiteral("No object at %1").arg(path)));
}

void AutomationServer::dispatchClass(const QDBusMessage &msg)
{
    if (msg.member() == QLatin1String("CreateObject")
        && (msg.interface().isEmpty() || msg.interface() == QLatin1String(ClassFactoryInterface)))
        return createObject(msg);
    reply(dbusError(msg, "org.freedesktop.DBus.Error.UnknownMethod",
                    QStringLiteral("%1 has no member %2.%3").arg(m_names.classPath, msg.interface(), msg.member())));
}

void AutomationServer::createObject(const QDBusMessage &msg)
{
    const QVariantList args = msg.arguments();
    if (args.size() > 1 || (args.size() == 1 && args[0].metaType() != QMetaType::fromType<bool>()))
        return reply(dbusError(msg, "org.freedesktop.DBus.Error.InvalidArgs", QStringLiteral("CreateObject takes one Boolean, BoundToCaller")));
    // CreateObject without an argument makes a bound object.
    const bool bound = args.isEmpty() || args[0].toBool();
    // Objects already released but still finishing a call are no longer in m_objects and do not
    // count. With a limit of 1000, the creation that finds 1000 entries is refused.
    if (int(m_objects.size()) >= m_class.maxObjects)
        return reply(errorReply(msg, VbError(ErrNo::CantCreateObject, m_class.classId,
                                             QStringLiteral("%1 serves at most %2 objects at once; release the objects no longer used")
                                                 .arg(m_class.classId)
                                                 .arg(m_class.maxObjects))));
    ObjectRef object;
    try {
        // A missing initialize function and one that returns an empty reference end in the same
        // error, and no id is used up.
        object = m_class.initialize ? m_class.initialize() : ObjectRef();
        if (!object)
            raiseError(ErrNo::CantCreateObject, m_class.classId);
    } catch (...) {
        return reply(errorReply(msg, currentError(m_class.classId)));
    }
    auto inst = std::make_shared<Instance>();
    // Ids only rise and are not reused, so the path of a released object cannot lead to a later
    // one.
    inst->id = ++m_nextId;
    inst->object = std::move(object);
    m_objects[inst->id] = inst;
    // From here on the waiting time for a first object no longer holds the process.
    m_everCreated = true;
    const QString path = m_names.classPath + u'/' + QString::number(inst->id);
    reply(msg.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    if (bound) {
        inst->owner = msg.service();
        // The watch comes before the check: a creator that left earlier is found by the check, one
        // that leaves later is reported by the watcher. In the opposite order a departure between
        // the two would go unnoticed and the object would stay.
        m_watcher->addWatchedService(inst->owner);
        // The creator may have left before the watch was set up (a one-shot client).
        if (!m_bus.interface()->isServiceRegistered(inst->owner).value())
            releaseObjectsOf(inst->owner);
    } else {
        noteUser(inst, msg.service());
    }
}

void AutomationServer::noteUser(const std::shared_ptr<Instance> &inst, const QString &client)
{
    // Restarted on each use, also by a client already recorded, so the idle time counts from the
    // latest call.
    inst->lastUse.start();
    if (client.isEmpty() || inst->users.count(client))
        return;
    m_watcher->addWatchedService(client);
    // A one-shot client may have left before the watch was set up.
    if (m_bus.interface()->isServiceRegistered(client).value())
        inst->users.insert(client);
}

void AutomationServer::releaseIdleUnbound()
{
    // The ids are collected first because releaseObject() erases from m_objects, which must not
    // happen while the loop walks it.
    std::vector<int> ids;
    // Idle time runs from the last use, not from the last client's departure. With the default of
    // 360000 ms, an object last called at minute 0 whose client leaves at minute 2 goes at the
    // first check from minute 6 on; if the client leaves at minute 10, it goes at the next check.
    for (const auto &[id, inst] : m_objects)
        if (inst->owner.isEmpty() && inst->users.empty() && inst->callsRunning == 0
            && inst->lastUse.isValid() && inst->lastUse.elapsed() >= m_class.unboundIdleMs)
            ids.push_back(id);
    for (int id : ids)
        releaseObject(id);
}

void AutomationServer::dispatchObject(const QDBusMessage &msg, int id)
{
    // This copy keeps the instance valid when Release, or a message handled inside a member's
    // nested event loop, removes it from the map.
    const std::shared_ptr<Instance> inst = m_objects.at(id);
    if (inst->owner.isEmpty())
        noteUser(inst, msg.service());
    const QString iface = msg.interface();
    const QString member = msg.member();
    if (iface == propertiesIface) {
        if (member == QLatin1String("Get"))
            return getProperty(msg, inst);
        if (member == QLatin1String("Set"))
            return setProperty(msg, inst);
        if (member == QLatin1String("GetAll"))
            return getAllProperties(msg, inst);
    } else if ((iface.isEmpty() || iface == QLatin1String(ObjectInterface)) && member == QLatin1String("Release")) {
        // With no call running, termination finishes before the reply is sent. Otherwise the reply
        // goes out now and termination follows when the last call returns.
        releaseObject(id);
        return reply(msg.createReply());
    } else if (iface.isEmpty() || iface == m_names.interfaceName) {
        if (const MethodDef *m = m_class.iface.method(member))
            return callMethod(msg, inst, *m);
    }
    reply(dbusError(msg, "org.freedesktop.DBus.Error.UnknownMethod",
                    QStringLiteral("%1 has no member %2.%3").arg(msg.path(), iface, member)));
}

void AutomationServer::serve(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst,
                             const std::function<QDBusMessage()> &fn)
{
    // Counted before the member runs, so that a Release arriving in its nested event loop sees a
    // running call and puts termination off.
    ++inst->callsRunning;
    ++m_callsRunning;
    QDBusMessage answer;
    try {
        answer = fn();
    } catch (...) {
        answer = errorReply(msg, currentError(m_class.classId));
    }
    // Reached after success and after an error alike, since the handler above turns exceptions
    // into an answer.
    --m_callsRunning;
    --inst->callsRunning;
    reply(answer);
    // Example: a method shows a modal window and the host calls Release meanwhile. releaseObject()
    // finds callsRunning at 1 and only marks the object; when the method returns, the count is 0
    // and termination runs here.
    if (inst->released && inst->callsRunning == 0)
        finishTermination(inst);
}

void AutomationServer::callMethod(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst, const MethodDef &m)
{
    // The flag belongs to the server, not to an object: a method on object 2 is refused while one
    // on object 1 runs.
    if (m_methodRunning)
        return reply(errorReply(msg, VbError(TransportErr::CallRejected, m_class.classId,
                                             QStringLiteral("Call was rejected by callee: %1 is refused while another command is still running")
                                                 .arg(m.name))));
    const QVariantList in = msg.arguments();
    if (in.size() != qsizetype(m.parameters.size()))
        return reply(dbusError(msg, "org.freedesktop.DBus.Error.InvalidArgs",
                               QStringLiteral("%1 takes %2 arguments, not %3").arg(m.name).arg(m.parameters.size()).arg(in.size())));
    // Set only after the argument check, because the early returns above would leave it set with
    // nothing to clear it.
    m_methodRunning = true;
    if (phase::enabled())
        phase::mark("call", m.name.toUtf8().constData());
    serve(msg, inst, [&] {
        // Clears the flag when the lambda ends, also by an exception. That is before serve() sends
        // the answer, so a host may call the next method as soon as it has the reply.
        struct Done {
            bool &flag;
            ~Done() { flag = false; }
        } done{m_methodRunning};
        Args args;
        // Converted inside serve(), so a value that does not fit its parameter type reaches the
        // host as a run-time error reply.
        for (size_t i = 0; i < m.parameters.size(); ++i)
            args.push_back(coerce(fromDBus(in[qsizetype(i)]), m.parameters[i].type));
        inst->object->invoke(m.dispId, InvokeKind::Method, args);
        return msg.createReply();
    });
}

namespace {
// The property named by a Properties call, checking its interface argument.
const PropertyDef *namedProperty(const QDBusMessage &msg, const InterfaceDef &def, const QString &ifaceName, QDBusMessage &error)
{
    const QVariantList a = msg.arguments();
    // Get carries two arguments and Set three; setProperty() checks for the third itself.
    if (a.size() < 2) {
        error = dbusError(msg, "org.freedesktop.DBus.Error.InvalidArgs", QStringLiteral("Interface and property name expected"));
        return nullptr;
    }
    const QString iface = a[0].toString();
    const PropertyDef *p = def.property(a[1].toString());
    // The test is the exact opposite of the one in the return below: either a property comes back
    // or error is filled, and callers send error whenever they get null.
    if ((!iface.isEmpty() && iface != ifaceName) || !p)
        error = dbusError(msg, "org.freedesktop.DBus.Error.UnknownProperty",
                          QStringLiteral("No property %1.%2").arg(iface, a[1].toString()));
    return p && (iface.isEmpty() || iface == ifaceName) ? p : nullptr;
}
} // namespace

void AutomationServer::getProperty(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst)
{
    QDBusMessage error;
    const PropertyDef *p = namedProperty(msg, m_class.iface, m_names.interfaceName, error);
    if (!p)
        return reply(error);
    // Unlike callMethod(), there is no test of m_methodRunning, so properties can be read while a
    // method waits in a modal window.
    serve(msg, inst, [&] {
        Args none;
        const Variant v = inst->object->invoke(p->dispId, InvokeKind::Get, none);
        return msg.createReply(QVariant::fromValue(QDBusVariant(toDBus(v, p->type))));
    });
}

void AutomationServer::setProperty(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst)
{
    QDBusMessage error;
    const PropertyDef *p = namedProperty(msg, m_class.iface, m_names.interfaceName, error);
    if (!p)
        return reply(error);
    if (msg.arguments().size() != 3)
        return reply(dbusError(msg, "org.freedesktop.DBus.Error.InvalidArgs", QStringLiteral("Set needs a value")));
    serve(msg, inst, [&] {
        Args value{coerce(fromDBus(msg.arguments().at(2)), p->type)};
        inst->object->invoke(p->dispId, InvokeKind::Put, value);
        return msg.createReply();
    });
}

void AutomationServer::getAllProperties(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst)
{
    // A call without arguments gives an empty name here and is treated like one for the class
    // interface.
    const QString iface = msg.arguments().value(0).toString();
    if (!iface.isEmpty() && iface != m_names.interfaceName)
        return reply(msg.createReply(QVariant::fromValue(QVariantMap())));
    // A getter that raises an error ends the whole call: the map built so far is dropped and the
    // host gets the error reply.
    serve(msg, inst, [&] {
        QDBusArgument all;
        all.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QDBusVariant>());
        for (const auto &p : m_class.iface.properties) {
            Args none;
            const Variant v = inst->object->invoke(p.dispId, InvokeKind::Get, none);
            all.beginMapEntry();
            all << p.name << QDBusVariant(toDBus(v, p.type));
            all.endMapEntry();
        }
        all.endMap();
        return msg.createReply(QVariant::fromValue(all));
    });
}

void AutomationServer::releaseObject(int id)
{
    auto it = m_objects.find(id);
    // Not an error: terminating one object can release others whose ids the caller had already
    // collected.
    if (it == m_objects.end())
        return;
    std::shared_ptr<Instance> inst = it->second;
    // Taken out first, so that later messages for the path get UnknownObject even while
    // termination is still waiting. The pending count then keeps the process alive in place of the
    // map entry.
    m_objects.erase(it);
    inst->released = true;
    ++m_pendingTerminations;
    if (inst->callsRunning == 0)
        finishTermination(inst);
}

void AutomationServer::finishTermination(const std::shared_ptr<Instance> &inst)
{
    if (!inst->object)
        return;
    // Moved out before terminate runs, so a nested call for the same instance finds it empty and
    // returns; termination runs once and the pending count falls once.
    ObjectRef object = std::move(inst->object);
    inst->object.reset();
    try {
        if (m_class.terminate)
            m_class.terminate(object);
    } catch (...) {
        // A release cannot fail towards the host; the object is gone either way.
    }
    object.reset();
    --m_pendingTerminations;
    // Queued so that the process does not begin to end inside the current call, for example before
    // dispatchObject() has sent the reply to Release.
    QMetaObject::invokeMethod(this, &AutomationServer::checkLifetime, Qt::QueuedConnection);
}

void AutomationServer::releaseObjectsOf(const QString &owner)
{
    std::vector<int> ids;
    for (const auto &[id, inst] : m_objects) {
        if (inst->owner == owner)
            ids.push_back(id);
        // An unbound object only loses this client; releaseIdleUnbound() decides later whether it
        // goes.
        inst->users.erase(owner);
    }
    for (int id : ids)
        releaseObject(id);
    m_watcher->removeWatchedService(owner);
}

void AutomationServer::checkLifetime()
{
    // Also stops a check that was still queued when endProcess() ran.
    if (!m_started || m_ended)
        return;
    // Without its bus no host can reach the objects any more: they are released as when their
    // hosts leave (a host's private bus ended, say).
    if (!m_objects.empty() && !m_bus.isConnected()) {
        std::vector<int> ids;
        for (const auto &[id, inst] : m_objects)
            ids.push_back(id);
        for (int id : ids)
            releaseObject(id);
    }
    releaseIdleUnbound();
    // All three must be clear: m_objects no longer shows a released object whose member is still
    // running or whose termination is unfinished.
    if (!m_objects.empty() || m_pendingTerminations > 0 || m_callsRunning > 0)
        return;
    // With the default of 60000 ms, a process that never created an object stays for the first
    // minute; the timer repeats the check until then.
    if (!m_everCreated && m_sinceStart.elapsed() < m_class.firstObjectTimeoutMs)
        return;
    if (m_class.windowOpen && m_class.windowOpen())
        return;
    endProcess();
}

void AutomationServer::endProcess()
{
    // Set first, so that neither a check during the steps below nor the destructor repeats them.
    m_ended = true;
    m_lifetimeTimer.stop();
    // Give up the name first, so that a host asking from now on starts a new process.
    m_bus.unregisterService(m_names.busName);
    m_bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    if (m_class.endProcess)
        m_class.endProcess();
    else
        QCoreApplication::exit(0);
}

} // namespace qor::outproc
