/*
 * The root automation object is built here as a table of lambdas over one Session, which holds the
 * database, the open state and the generation numbers. Opening loads the database and then marks
 * the server open; closing runs the other way round. Collections handed out carry a Guard with the
 * current server generation, so a later close or open makes them refuse further calls. Their
 * lambdas hold the session by shared pointer, so it can outlive the server object.
 */
#include "lns/ObjectServer.h"

#include "automation/ClassRegistry.h"
#include "lns/LnsError.h"
#include "lns/Objects.h"

namespace qor::lns {

namespace {
std::shared_ptr<Session> newSession(const QString &path)
{
    return std::make_shared<Session>(path.isEmpty() ? NetworkDb::defaultPath() : path);
}
} // namespace

ObjectServer::ObjectServer(const QString &dbPath) : LnsObject(newSession(dbPath), Guard{}, QStringLiteral("server"), 0, QStringLiteral("The object server"))
{
    // Open and IsOpen must answer while the server is closed, so the general guard check in
    // LnsObject::invoke is switched off here. Members that need an open server call requireOpen
    // themselves.
    m_checkOpen = false;
    m_typeName = QStringLiteral("LcaObjectServer");
    auto isOpen = [this](Args &) { return Variant(session()->serverOpen()); };
    // Marking the server closed comes first: it changes the generation and forgets the open
    // networks and systems, so no guard holds by the time the model is freed.
    auto close = [this](Args &) {
        session()->setServerOpen(false);
        session()->closeDatabase();
        return Variant();
    };
    auto requireOpen = [this] {
        if (!session()->serverOpen())
            raiseLns(LnsErr::ObjectClosed, QStringLiteral("The object server is not open."));
    };
    prop(1, QStringLiteral("Networks"), [this, requireOpen](Args &) {
        requireOpen();
        return Variant(networks());
    });
    // The put converts its value and drops it, so a later get still answers False.
    prop(5, QStringLiteral("_Flag5"), [](Args &) { return Variant(false); }, [](Args &, const Variant &v) { v.toBool(); });
    prop(6, QStringLiteral("NetworkInterfaces"), [this, requireOpen](Args &) {
        requireOpen();
        return Variant(networkInterfaces());
    });
    prop(8, QStringLiteral("_IsOpen8"), isOpen);
    prop(9, QStringLiteral("RemoteFlag"), [this](Args &) { return Variant(session()->remote); },
         [this](Args &, const Variant &v) { session()->remote = v.toBool().isTrue(); });
    prop(10, QStringLiteral("ActiveNetworkInterface"), [this](Args &) { return Variant(m_interface); }, {},
         [this](Args &, const Variant &v) { m_interface = v.toObject(); });
    prop(11, QStringLiteral("AccessKind"), [](Args &) { return Variant(int16_t(0)); }, [](Args &, const Variant &v) { v.toInt16(); });
    method(12, QStringLiteral("_Close12"), close);
    // If the database fails to open, the error leaves before the server is marked open. A repeated
    // Open keeps the loaded database but takes a new generation, which invalidates the objects
    // handed out earlier.
    method(13, QStringLiteral("Open"), [this](Args &) {
        session()->openDatabase();
        session()->setServerOpen(true);
        return Variant();
    });
    namedProp(QStringLiteral("IsOpen"), isOpen);
    namedMethod(QStringLiteral("Close"), close);
}

ObjectServer::~ObjectServer()
{
    // Releasing the server stops every event: no update may reach a form that is gone.
    session()->monitor().stopAll();
    // Objects still held by a caller keep the session alive, so the handler has to be dropped
    // explicitly.
    session()->handler = nullptr;
}

Variant ObjectServer::invoke(DispId id, InvokeKind kind, Args &args)
{
    // The database is reached before the open itself, so that an injected open failure can bite.
    if (id == 13 && !session()->modelIfOpen()) {
        // LnsObject::invoke looks for injected faults only through a loaded model. When such a
        // fault stops the call, the database stays loaded while the server still counts as closed.
        try {
            session()->openDatabase();
        } catch (const VbError &) {
            // the open below raises the same error
        }
    }
    return LnsObject::invoke(id, kind, args);
}

void ObjectServer::setUpdateHandler(UpdateHandler handler) { session()->handler = std::move(handler); }
const QStringList &ObjectServer::observationLog() const { return session()->log; }
void ObjectServer::keepObservationLogs(bool keep) { Session::keepLogs = keep; }
void ObjectServer::clearObservationLog() { session()->log.clear(); }

ObjectRef ObjectServer::networks()
{
    auto s = session();
    Guard g{s->serverGen()};
    return s->handOut(ObjectKey(ObjectKey::Networks, 0, g), [&] {
        return std::make_shared<ItemCollection>(s, g, QStringLiteral("networks"), 0, QStringLiteral("The network collection"), 5,
            [s, g](const Variant &key) -> ObjectRef {
                QString name = key.isString() ? key.toString() : QString();
                // A numeric key is turned into a name first. With two networks, 2 selects
                // names[1], while 0 or 3 leaves the name empty and ends in noItem.
                if (!key.isString()) {
                    QStringList names = s->model().networkNames();
                    int n = key.toInt32();
                    if (n >= 1 && n <= names.size())
                        name = names[n - 1];
                }
                auto id = name.isEmpty() ? std::nullopt : s->model().findNetwork(name);
                if (!id)
                    noItem(QStringLiteral("The network collection"), key);
                return s->handOut(ObjectKey(ObjectKey::Network, *id, g), [&] { return std::make_shared<NetworkObject>(s, g, *id, name); });
            },
            [s] { return int32_t(s->model().networkNames().size()); });
    });
}

// Each call builds a new collection. It accepts only string keys and passes no count function, so
// its _Count answers 0.
ObjectRef ObjectServer::networkInterfaces()
{
    auto s = session();
    Guard g{s->serverGen()};
    return std::make_shared<ItemCollection>(s, g, QStringLiteral("netifs"), 0, QStringLiteral("The network-interface collection"), 3,
        [s, g](const Variant &key) -> ObjectRef {
            if (!key.isString() || !s->model().hasNetworkInterface(key.toString()))
                noItem(QStringLiteral("The network-interface collection"), key);
            // The item gets neither session nor guard, so closing the server does not invalidate
            // it.
            auto o = std::make_shared<ScriptObject>(QStringLiteral("NetworkInterface"));
            o->defineProperty(1, QStringLiteral("Name"), Variant(key.toString()));
            return o;
        });
}

namespace {
class RegisteredServer : public ObjectServer {
public:
    RegisteredServer() : ObjectServer(QString()) {}
};
} // namespace
QOR_REGISTER_CLASS(RegisteredServer, "LcaObjectServerLib.LcaObjectServer");

} // namespace qor::lns
