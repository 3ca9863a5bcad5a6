#pragma once
#include "automation/Dispatch.h"
#include "outproc/ClassInterface.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

class QDBusMessage;
class QDBusServiceWatcher;
class QDBusVirtualObject;

namespace qor::outproc {

// What a program supplies to serve its automation class.
struct ServerClass {
    QString classId;                              // "VarnelArvold.Application": bus name and error source
    InterfaceDef iface = applicationInterface();  // the members, in interface order

    // Class initialisation: runs at each creation and gives the new object, whose members answer
    // the interface by dispatch id (getters, lets and methods of a DispatchObject, say). A run-time
    // error it raises fails the creation.
    std::function<ObjectRef()> initialize;
    // Class termination: runs when the object is released (after its running calls returned).
    std::function<void(const ObjectRef &)> terminate;
    // Whether a window of the program is open; the process lives on while one is. Empty: never.
    std::function<bool()> windowOpen;
    // Ends the process once the last object is released and no window is open.
    // Empty: QCoreApplication::exit(0).
    std::function<void()> endProcess;

    // A program started for a host that never creates an object ends after this time.
    int firstObjectTimeoutMs = 60000;
    // How often the lifetime rule is checked (windows may close at any time).
    int lifetimeCheckMs = 250;
    // The most objects the process serves at once; a creation beyond it is refused with 429, so
    // that a host that never releases cannot grow the program without bound.
    int maxObjects = 1000;
    // An object not bound to its creator is released once every client that created or called
    // it has left the bus and none has called it for this time (as the platform reclaims the
    // references of clients that stopped answering).
    int unboundIdleMs = 6 * 60 * 1000;
};

// The server side of out-of-process automation: serves a class on the session bus (or on the bus
// that started the program), one object per creation. Calls arrive on the thread of the server,
// one message at a time; each is answered when its member returns (a delayed reply), so that a
// member may open a modal window. A method called while another method of the program is still
// running (through a nested event loop) is refused with 0x80010001; property calls are served.
// Objects bound to their creator are released when it leaves the bus, unbound ones when all their
// clients have left and the idle time has passed, and every object when the bus itself goes away. When no object is left and no window is open, the bus name is given up and
// the process ends.
class AutomationServer : public QObject {
public:
    explicit AutomationServer(ServerClass cls, QObject *parent = nullptr);
    ~AutomationServer() override;

    // Serves the class: registers the objects, then takes the class identity as bus name. Uses the
    // bus that activated the program when there is one, else the session bus. Raises 429 when no
    // bus can be reached or another process already serves the class.
    void start();
    void start(const QDBusConnection &bus);
    // The bus start() serves on: the one that activated the program when there is one, else the
    // session bus. Connecting is a round trip to the bus; a program may make it early, while it
    // waits for other work, and start() then finds the connection made.
    static QDBusConnection servingBus();

    const QString &classId() const { return m_class.classId; }
    int objectCount() const { return int(m_objects.size()); }
    bool methodRunning() const { return m_methodRunning; }
    // Checks at once whether the process may end (for example after a window was closed).
    void checkLifetime();
    // Hands the messages for `path` (and its introspection) to another node of the program, which
    // answers them itself, on the connection that owns the class's bus name (the server's own node
    // covers every path). A null node is ignored.
    void serveAlso(const QString &path, QDBusVirtualObject *node);

private:
    struct Instance;
    class Node;
    friend class Node;

    void dispatch(const QDBusMessage &msg);
    void dispatchClass(const QDBusMessage &msg);
    void dispatchObject(const QDBusMessage &msg, int id);
    void createObject(const QDBusMessage &msg);
    void releaseObject(int id);
    void releaseObjectsOf(const QString &owner);
    // Records a client of an unbound object and watches it on the bus.
    void noteUser(const std::shared_ptr<Instance> &inst, const QString &client);
    void releaseIdleUnbound();
    void callMethod(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst, const MethodDef &m);
    void getProperty(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst);
    void setProperty(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst);
    void getAllProperties(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst);
    // Runs a member call with the object kept alive; its run-time error becomes the error reply.
    void serve(const QDBusMessage &msg, const std::shared_ptr<Instance> &inst, const std::function<QDBusMessage()> &fn);
    void finishTermination(const std::shared_ptr<Instance> &inst);
    QString introspect(const QString &path) const;
    int objectId(const QString &path) const; // the n of /Class/n; 0 for any other path
    void reply(const QDBusMessage &msg);
    void endProcess();
    QDBusVirtualObject *otherNode(const QString &path) const;

    ServerClass m_class;
    BusNames m_names;
    QDBusConnection m_bus;
    std::unique_ptr<Node> m_node;
    std::map<QString, QDBusVirtualObject *> m_otherNodes;
    QDBusServiceWatcher *m_watcher = nullptr;
    std::map<int, std::shared_ptr<Instance>> m_objects;
    int m_nextId = 0;
    int m_pendingTerminations = 0;
    int m_callsRunning = 0;
    bool m_methodRunning = false;
    bool m_everCreated = false;
    bool m_started = false;
    bool m_ended = false;
    QElapsedTimer m_sinceStart;
    QTimer m_lifetimeTimer;
};

} // namespace qor::outproc
