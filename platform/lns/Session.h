#pragma once
#include "automation/Dispatch.h"
#include "lns/NetworkModel.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <compare>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace qor::lns {

class NvObject;
class Session;

// What an object needs to be usable: the server open since the object was handed out, and where
// the object lies below a network or a system, that network or system open since then. Objects
// of a closed server, network or system raise the closed-object error; they never dangle.
struct Guard {
    int64_t serverGen = 0;
    int64_t networkId = 0, networkGen = 0;
    int64_t systemId = 0, systemGen = 0;
};

// What an object handed out is known by: its kind, its row, and the generations of the server,
// network and system it was handed out under (once one of them is closed, new objects are made).
struct ObjectKey {
    enum Kind : uint8_t { Networks, Network, Systems, System, Subsystems, Devices, Device, LonMarkObjects, LonMarkObject, Cps, Cp, Nvs, Nv };
    ObjectKey(Kind k, int64_t row, const Guard &g)
        : kind(k), id(row), serverGen(g.serverGen), networkGen(g.networkGen), systemGen(g.systemGen)
    {
    }
    Kind kind;
    int64_t id;
    int64_t serverGen, networkGen, systemGen;
    auto operator<=>(const ObjectKey &) const = default;
};

using UpdateHandler = std::function<void(int32_t tag, const QString &value, const ObjectRef &nv)>;

// Watches the monitored network variables of one session and raises their updates through the
// Qt event loop of the user-interface thread. It wakes when the database's write-ahead log is
// written (by another process or this one), looks at the database's change counter and reads the
// monitored variables when something changed. A write is seen as it is made, a moment before its
// commit can be read, so each wake looks again shortly after; a slow poll covers the rest. Without
// a watch on the log it polls the change counter.
class Monitor : public QObject {
public:
    explicit Monitor(Session &session);
    ~Monitor() override;
    void watch(const std::shared_ptr<NvObject> &nv);
    void unwatch(const NvObject *nv);
    void stopAll();
    // A write through this process's own connection (invisible to the change counter).
    void poke();
    bool isWatching(const NvObject *nv) const;
    static constexpr int kPollMs = 15;          // without a watch on the log
    static constexpr int kWatchedPollMs = 1000; // with one
    static constexpr int kSettleMs[] = {2, 25}; // the looks again after a wake

private:
    struct Entry {
        std::shared_ptr<NvObject> nv;
        int64_t lastSeq = 0;
    };
    void start(NetworkModel &model);
    void stopWaking();
    void wake();
    void settle();
    void tick();
    void deliver();
    Session &m_session;
    QTimer m_timer;
    QTimer m_settle;
    size_t m_settleStep = 0;
    NetworkDb *m_wakingDb = nullptr; // whose log wakes this monitor
    std::vector<Entry> m_watched;
    std::deque<std::pair<std::shared_ptr<NvObject>, QByteArray>> m_queue;
    int64_t m_lastVersion = -1;
    bool m_dirty = false;
};

// The state one object server shares with every object it handed out: the database connection
// (opened by the server's open), open networks and systems, the observation log, monitoring.
class Session : public std::enable_shared_from_this<Session> {
public:
    explicit Session(QString dbPath);
    ~Session();

    const QString &dbPath() const { return m_dbPath; }
    NetworkModel &model();          // raises the closed-object error when the server is not open
    NetworkModel *modelIfOpen() { return m_model.get(); }
    void openDatabase();            // raises the database error
    void closeDatabase();

    bool serverOpen() const { return m_serverOpen; }
    int64_t serverGen() const { return m_serverGen; }
    void setServerOpen(bool open);
    int64_t openNetwork(int64_t id);  // the new generation
    void closeNetwork(int64_t id);
    bool networkOpen(int64_t id) const { return m_networks.count(id) != 0; }
    int64_t networkGen(int64_t id) const { return m_networks.count(id) ? m_networks.at(id) : -1; }
    int64_t systemGen(int64_t id) const { return m_systems.count(id) ? m_systems.at(id) : -1; }
    int64_t openSystem(int64_t id);
    void closeSystem(int64_t id);
    bool systemOpen(int64_t id) const { return m_systems.count(id) != 0; }
    // Raises the closed-object error naming `what` when the guard no longer holds.
    void require(const Guard &g, const QString &what) const;
    bool holds(const Guard &g) const;

    bool remote = false;
    // The observation log, kept while keepLogs is set, at most kLogMax lines (the oldest go).
    QStringList log;
    static inline std::atomic<bool> keepLogs = false;
    static constexpr qsizetype kLogMax = 20000;
    void observe(const std::function<QString()> &line);
    UpdateHandler handler;
    Monitor &monitor() { return *m_monitor; }
    // The object handed out for `key` while one is held, else the one `make` makes: one item
    // asked for twice is the same object (its format stays).
    template <class F>
    auto handOut(const ObjectKey &key, F &&make) -> decltype(make())
    {
        using Made = typename decltype(make())::element_type;
        auto &slot = m_handedOut[key];
        if (auto existing = std::dynamic_pointer_cast<Made>(slot.lock()))
            return existing;
        auto made = make();
        slot = made;
        return made;
    }

private:
    std::map<ObjectKey, std::weak_ptr<Dispatch>> m_handedOut;
    QString m_dbPath;
    std::unique_ptr<NetworkDb> m_db;
    std::unique_ptr<NetworkModel> m_model;
    bool m_serverOpen = false;
    int64_t m_serverGen = 0;
    int64_t m_nextGen = 1;
    std::map<int64_t, int64_t> m_networks, m_systems;
    std::unique_ptr<Monitor> m_monitor;
};

// The base of every object of the stand-in: members by id and name, the closed-object check,
// failure injection per kind, object and member, and the observation log of puts and calls.
class LnsObject : public DispatchObject {
public:
    LnsObject(std::shared_ptr<Session> session, Guard guard, QString kind, int64_t id, QString label);

    Variant invoke(DispId id, InvokeKind kind, Args &args) override;
    QString typeName() const override { return m_typeName; }
    const QString &kind() const { return m_kind; }
    const QString &label() const { return m_label; }
    const Guard &guard() const { return m_guard; }
    const std::shared_ptr<Session> &session() const { return m_session; }

protected:
    // A member by number; its fault key is the number.
    void prop(DispId id, const QString &name, Getter get, Setter put = {}, Setter putRef = {});
    void method(DispId id, const QString &name, Method fn);
    // A member reached by name only; its fault key is the name in lower case.
    void namedProp(const QString &name, Getter get, Setter put = {});
    void namedMethod(const QString &name, Method fn);
    NetworkModel &model() { return m_session->model(); }

    bool m_checkOpen = true;
    QString m_typeName;

private:
    std::shared_ptr<Session> m_session;
    Guard m_guard;
    QString m_kind;
    int64_t m_id;
    QString m_label;
    // Members reached by name only are numbered from here on.
    static constexpr DispId kFirstNamedId = 0x40000000;
    DispId m_nextNamedId = kFirstNamedId;
};

// Argument helpers of the members.
const Variant &arg(Args &a, size_t i, const QString &member);
QString describe(const Variant &v);

} // namespace qor::lns
