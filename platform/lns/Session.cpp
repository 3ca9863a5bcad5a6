/*
 * Every member call on an automation object passes through LnsObject::invoke, which logs it,
 * checks the object's Guard against the Session, applies injected faults and then dispatches. The
 * Session hands out a new generation number at each open, and a Guard holds only while its numbers
 * match. The Monitor runs on timers and database write notices: it compares sequence numbers of
 * the watched NVs, queues the changed values and passes them to the session's handler. Closing the
 * server, a network or a system stops all monitoring first.
 */
#include "lns/Session.h"

#include "lns/LnsError.h"
#include "lns/Objects.h"
#include "lns/WalWatch.h"

#include "runtime/PhaseLog.h"

#include <QCoreApplication>
#include <set>

namespace qor::lns {

// ---- Session ----

Session::Session(QString dbPath) : m_dbPath(std::move(dbPath)), m_monitor(std::make_unique<Monitor>(*this)) {}

Session::~Session()
{
    m_monitor->stopAll();
}

NetworkModel &Session::model()
{
    if (!m_model)
        raiseLns(LnsErr::ObjectClosed, QStringLiteral("The object server is not open."));
    return *m_model;
}

// The model is set last, so a failed open leaves it null and the next call tries again.
void Session::openDatabase()
{
    if (m_model)
        return;
    m_db = std::make_unique<NetworkDb>(m_dbPath, NetworkDb::OpenMode::Existing);
    m_model = std::make_unique<NetworkModel>(*m_db);
}

// The monitor has to let go of the database's write watch while that still exists, and the model
// refers to the database, so it is freed before it.
void Session::closeDatabase()
{
    m_monitor->stopAll();
    m_model.reset();
    m_db.reset();
}

// Opening and closing both take a new generation. An object guarded by generation 3 is refused
// once the server moves to 4, even if it is open again.
void Session::setServerOpen(bool open)
{
    m_monitor->stopAll();
    m_serverOpen = open;
    m_serverGen = m_nextGen++;
    m_networks.clear();
    m_systems.clear();
}

// Opening a network that is already open replaces its generation, so objects from the earlier
// opening stop working.
int64_t Session::openNetwork(int64_t id)
{
    return m_networks[id] = m_nextGen++;
}

// Monitoring stops for every network, not just this one. System entries stay, but a guard that
// also names this network now fails on its network part.
void Session::closeNetwork(int64_t id)
{
    m_monitor->stopAll();
    m_networks.erase(id);
}

int64_t Session::openSystem(int64_t id)
{
    return m_systems[id] = m_nextGen++;
}

void Session::closeSystem(int64_t id)
{
    m_monitor->stopAll();
    m_systems.erase(id);
}

// The line comes as a function so that its text is built only when logs are kept. Beyond the limit
// the oldest lines are dropped.
void Session::observe(const std::function<QString()> &line)
{
    if (!keepLogs)
        return;
    log << line();
    if (log.size() > kLogMax)
        log.remove(0, log.size() - kLogMax);
}

bool Session::holds(const Guard &g) const
{
    if (!m_serverOpen || g.serverGen != m_serverGen)
        return false;
    // An id that is not open yields -1. An id of 0 in the guard means that the object does not
    // depend on that level, and the level is skipped.
    auto at = [](const std::map<int64_t, int64_t> &m, int64_t id) {
        auto it = m.find(id);
        return it == m.end() ? int64_t(-1) : it->second;
    };
    if (g.networkId && at(m_networks, g.networkId) != g.networkGen)
        return false;
    if (g.systemId && at(m_systems, g.systemId) != g.systemGen)
        return false;
    return true;
}

void Session::require(const Guard &g, const QString &what) const
{
    if (holds(g))
        return;
    QString which = !m_serverOpen || g.serverGen != m_serverGen ? QStringLiteral("object server")
                    : g.systemId && !m_systems.count(g.systemId) ? QStringLiteral("system")
                                                                  : QStringLiteral("network");
    raiseLns(LnsErr::ObjectClosed, QStringLiteral("%1 cannot be used: its %2 has been closed.").arg(what, which));
}

// ---- Monitor ----

Monitor::Monitor(Session &session) : m_session(session)
{
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_settle.setSingleShot(true);
    QObject::connect(&m_settle, &QTimer::timeout, this, [this] { settle(); });
}

Monitor::~Monitor() { stopWaking(); }

// The current sequence number is the starting point, so only later changes are reported. Watching
// the same NV twice has no effect, and the entry shares ownership of the NV.
void Monitor::watch(const std::shared_ptr<NvObject> &nv)
{
    for (Entry &e : m_watched)
        if (e.nv == nv)
            return;
    NetworkModel *model = m_session.modelIfOpen();
    if (!model)
        return;
    m_watched.push_back(Entry{nv, model->nv(nv->nvId()).seq});
    // Only the first watch sets the version. A later one keeps the older value, so that a change
    // not yet seen for the other NVs still gets read.
    if (m_lastVersion < 0)
        m_lastVersion = model->db().dataVersion();
    if (!m_timer.isActive())
        start(*model);
}

void Monitor::start(NetworkModel &model)
{
    WalWatch *log = model.db().walWatch();
    if (log && log->valid()) {
        // The database is remembered so that stopWaking can take the callback off the same one.
        // The callback captures this monitor and must not outlast it.
        m_wakingDb = &model.db();
        log->onWrite([this] { wake(); });
        m_timer.start(kWatchedPollMs);
    } else {
        m_timer.start(kPollMs);
    }
}

void Monitor::stopWaking()
{
    m_timer.stop();
    m_settle.stop();
    // The connection may be gone already (the server closed): then so is its watch.
    if (m_wakingDb && m_session.modelIfOpen() && &m_session.modelIfOpen()->db() == m_wakingDb)
        m_wakingDb->walWatch()->onWrite({});
    m_wakingDb = nullptr;
}

void Monitor::wake()
{
    // Each write starts the series of settle delays again, besides the immediate tick. The timer
    // is started before tick, so a handler that stops monitoring also stops the timer.
    m_settleStep = 0;
    m_settle.start(kSettleMs[0]);
    tick();
}

void Monitor::settle()
{
    // With three delays, one write would lead to the immediate tick and three more, unless another
    // write restarts the series.
    if (++m_settleStep < std::size(kSettleMs))
        m_settle.start(kSettleMs[m_settleStep]);
    tick();
}

void Monitor::unwatch(const NvObject *nv)
{
    std::erase_if(m_watched, [nv](const Entry &e) { return e.nv.get() == nv; });
    // Values already queued for this NV are dropped as well, so none is delivered after the watch
    // ends.
    std::erase_if(m_queue, [nv](const auto &q) { return q.first.get() == nv; });
    if (m_watched.empty())
        stopWaking();
}

void Monitor::stopAll()
{
    m_watched.clear();
    m_queue.clear();
    stopWaking();
    // A negative version makes the next watch take a fresh one.
    m_lastVersion = -1;
}

void Monitor::poke()
{
    // The next tick reads the watched rows even if the database version has not moved.
    m_dirty = true;
}

bool Monitor::isWatching(const NvObject *nv) const
{
    for (const Entry &e : m_watched)
        if (e.nv.get() == nv)
            return true;
    return false;
}

void Monitor::tick()
{
    // A handler may release the last object of the session (a plug-in ending in its handler):
    // the session, and with it this monitor and its timer, must outlive this call. The last
    // reference is handed to the event loop instead of being dropped here.
    std::shared_ptr<Session> keep = m_session.shared_from_this();
    // Being declared after keep, this runs before keep is destroyed, on the early returns too. A
    // use count of 1 means that nobody else holds the session any more.
    struct Release {
        std::shared_ptr<Session> &keep;
        ~Release()
        {
            if (keep.use_count() == 1 && QCoreApplication::instance())
                QMetaObject::invokeMethod(QCoreApplication::instance(), [k = std::move(keep)] {}, Qt::QueuedConnection);
        }
    } release{keep};
    NetworkModel *model = m_session.modelIfOpen();
    if (!model || m_watched.empty())
        return;
    try {
        int64_t version = model->db().dataVersion();
        if (version == m_lastVersion && !m_dirty)
            return;
        m_lastVersion = version;
        m_dirty = false;
        // Values are only queued here, because a handler may change the watched list during the
        // loop. Writes between two ticks merge: a sequence going from 4 to 6 queues one event with
        // the latest value.
        for (Entry &e : m_watched) {
            NvRow row = model->nv(e.nv->nvId());
            if (row.seq != e.lastSeq) {
                e.lastSeq = row.seq;
                m_queue.emplace_back(e.nv, row.raw);
            }
        }
    } catch (const VbError &) {
        return; // a busy or vanished database: try again on the next tick
    }
    deliver();
}

void Monitor::deliver()
{
    // Re-entrant: a handler that runs a modal loop lets later ticks deliver the rest in order.
    while (!m_queue.empty()) {
        auto [nv, raw] = m_queue.front();
        // The entry is copied and removed before the handler runs, so a nested delivery cannot
        // send it twice.
        m_queue.pop_front();
        // An earlier handler may have ended the watch, closed the network or removed the handler
        // since this value was queued, so all of it is tested again for each entry.
        if (!isWatching(nv.get()) || nv->tag() == 0 || !m_session.holds(nv->guard()) || !m_session.handler)
            continue;
        // The copy stays valid if the handler replaces or clears the session's handler while it
        // runs.
        UpdateHandler handler = m_session.handler;
        handler(int32_t(nv->tag()), nv->render(raw), ObjectRef(nv));
    }
}

// ---- LnsObject ----

namespace {
// The CP accesses for the phase log: the CPs read and the time spent inside the accesses to them and
// to the CP collection, written out when a window has been painted.
struct CpWalk {
    int64_t inside = 0;
    std::set<int64_t> cps;
};

void noteCpWalk(const QString &kind, int64_t id, int64_t begin)
{
    static CpWalk walk;
    // The static initializer registers the flusher just once, at the first call.
    static const bool flushing = [] {
        phase::addFlusher([] {
            if (walk.cps.empty())
                return;
            const QByteArray extra = QByteArray::number(qsizetype(walk.cps.size())) + ' ' + QByteArray::number(walk.inside);
            phase::mark("cp-walk", "", phase::now(), extra.constData());
            walk = CpWalk();
        });
        return true;
    }();
    Q_UNUSED(flushing);
    const bool cp = kind == QLatin1String("cp");
    if (!cp && kind != QLatin1String("cps"))
        return;
    // Time adds up over every access, but a CP counts once: reading one CP three times adds three
    // durations and one id. Access to the collection adds time only.
    walk.inside += phase::now() - begin;
    if (cp)
        walk.cps.insert(id);
}
} // namespace

LnsObject::LnsObject(std::shared_ptr<Session> session, Guard guard, QString kind, int64_t id, QString label)
    : m_typeName(QStringLiteral("Object")), m_session(std::move(session)), m_guard(guard), m_kind(std::move(kind)), m_id(id),
      m_label(std::move(label))
{
}

void LnsObject::prop(DispId id, const QString &name, Getter get, Setter put, Setter putRef)
{
    addProperty(id, name.isEmpty() ? QStringLiteral("#%1").arg(id) : name, std::move(get), std::move(put), std::move(putRef));
}

void LnsObject::method(DispId id, const QString &name, Method fn)
{
    addMethod(id, name.isEmpty() ? QStringLiteral("#%1").arg(id) : name, std::move(fn));
}

// Members reached by name get ids in the order of registration.
void LnsObject::namedProp(const QString &name, Getter get, Setter put)
{
    DispId id = m_nextNamedId++;
    addProperty(id, name, std::move(get), std::move(put));
}

void LnsObject::namedMethod(const QString &name, Method fn)
{
    DispId id = m_nextNamedId++;
    addMethod(id, name, std::move(fn));
}

// Used for log lines and error texts; TAB and NUL are escaped to keep them visible.
QString describe(const Variant &v)
{
    switch (v.type()) {
    case Variant::Type::Empty: return QStringLiteral("Empty");
    case Variant::Type::Null: return QStringLiteral("Null");
    case Variant::Type::Missing: return QStringLiteral("Missing");
    case Variant::Type::Object: return v.toObject() ? QStringLiteral("<%1>").arg(v.typeName()) : QStringLiteral("Nothing");
    case Variant::Type::Array: return QStringLiteral("<array>");
    case Variant::Type::String: {
        QString s = v.toString();
        return '"' + s.replace('\t', QStringLiteral("\\t")).replace(QChar(0), QStringLiteral("\\0")) + '"';
    }
    default: return v.toString();
    }
}

Variant LnsObject::invoke(DispId id, InvokeKind kind, Args &args)
{
    const QString *name = memberName(id);
    if (!name)
        return DispatchObject::invoke(id, kind, args); // raises 438
    // A fault names a member by its number, or by its lower-case name where it is reached by name.
    const auto key = [&] { return id >= kFirstNamedId ? name->toLower() : QString::number(id); };
    const char *access = kind == InvokeKind::Get ? "get" : kind == InvokeKind::Method ? "call" : "put";
    // Logging comes before the guard check, so calls that are then refused appear in the log too.
    if (kind != InvokeKind::Get)
        m_session->observe([&] {
            QStringList shown;
            for (const Variant &a : args)
                shown << describe(a);
            return QStringLiteral("%1.%2 %3 %4").arg(m_kind, key(), QLatin1String(access), shown.join(','));
        });
    // A closed object is reported as closed before any injected fault is considered.
    if (m_checkOpen)
        m_session->require(m_guard, m_label);
    if (NetworkModel *model = m_session->modelIfOpen(); model && model->beginMemberCall()) {
        const QString member = key();
        if (int32_t error = model->takeFault(m_kind, m_id, member, QLatin1String(access)))
            raiseLns(error, QStringLiteral("%1: member %2 failed (injected fault).").arg(m_label, member));
    }
    if (!phase::enabled())
        return DispatchObject::invoke(id, kind, args);
    const int64_t begin = phase::now();
    // A call that raises leaves here without being counted in the walk.
    Variant result = DispatchObject::invoke(id, kind, args);
    noteCpWalk(m_kind, m_id, begin);
    return result;
}

// The index counts from 0, the message from 1. The result refers into the argument list and is
// valid only as long as that is.
const Variant &arg(Args &a, size_t i, const QString &member)
{
    if (i >= a.size() || a[i].isMissing())
        raiseError(ErrNo::InvalidCall, kLnsSource, QStringLiteral("%1: argument %2 is missing.").arg(member).arg(i + 1));
    return a[i];
}

void noItem(const QString &where, const Variant &key)
{
    QString k = key.isString() ? QStringLiteral("'%1'").arg(key.toString()) : QStringLiteral("number %1").arg(describe(key));
    raiseLns(LnsErr::ItemNotFound, QStringLiteral("%1 has no item %2.").arg(where, k));
}

ItemCollection::ItemCollection(std::shared_ptr<Session> s, Guard g, QString kind, int64_t id, QString label, DispId itemId,
                               Lookup lookup, std::function<int32_t()> count)
    : LnsObject(std::move(s), g, std::move(kind), id, std::move(label))
{
    m_typeName = QStringLiteral("Collection");
    Getter item = [lookup, this](Args &a) {
        const Variant &key = arg(a, 0, QStringLiteral("Item"));
        return Variant(lookup(key));
    };
    // The default member and the numbered one share the same getter, so either way of asking gives
    // the same lookup and the same errors.
    prop(DispIdValue, QStringLiteral("Item"), item);
    prop(itemId, QStringLiteral("Item"), item);
    if (count)
        prop(2, QStringLiteral("Count"), [count](Args &) { return Variant(count()); });
    // Member 1 is read by callers that only test the collection; it answers the count.
    if (itemId != 1)
        prop(1, QStringLiteral("_Count"), [count](Args &) { return Variant(count ? count() : int32_t(0)); });
}

} // namespace qor::lns
