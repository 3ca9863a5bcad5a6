/*
 * Builds the scriptable objects for networks, systems and subsystems, the path on which a client
 * gets from a network down to its devices and device templates. Each constructor registers
 * numbered members whose lambdas run at access time, and the collections turn a key into a child
 * object through the session's model. A Guard travels down with the children: the network and
 * system levels check that they are open and then add their id and open generation to a copy. The
 * open state itself is kept in the session, so a network or system has to be opened there before
 * its child collections can be reached.
 */
#include "lns/LnsError.h"
#include "lns/Objects.h"

namespace qor::lns {

// The base class gets a ready-made phrase for messages, while m_name keeps the plain name for the
// Name property and the error texts below.
NetworkObject::NetworkObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString name)
    : LnsObject(s, g, QStringLiteral("network"), id, QStringLiteral("The network '%1'").arg(name)), m_id(id), m_name(name)
{
    m_typeName = QStringLiteral("Network");
    prop(1, QStringLiteral("Systems"), [this](Args &) -> Variant {
        auto s = session();
        if (!s->networkOpen(m_id))
            raiseLns(LnsErr::ObjectClosed, QStringLiteral("The network '%1' is not open.").arg(m_name));
        // This is a copy, so the stamp reaches the collection and its systems while the network
        // object's own guard stays as it was.
        Guard sg = guard();
        sg.networkId = m_id;
        sg.networkGen = s->networkGen(m_id);
        QString where = QStringLiteral("The system collection of '%1'").arg(m_name);
        // Local copies for the item lambda, which captures them by value and not `this`: the
        // collection may outlive this network object.
        int64_t networkId = m_id;
        QString networkName = m_name;
        return s->handOut(ObjectKey(ObjectKey::Systems, m_id, sg), [&] {
            return std::make_shared<ItemCollection>(s, sg, QStringLiteral("systems"), m_id, where, 4,
                [s, sg, where, networkId, networkName](const Variant &key) -> ObjectRef {
                    // Systems are found by number only, so a string key ends in noItem even when
                    // it holds digits. The code relies on noItem not returning, since the id is
                    // dereferenced further down.
                    if (key.isString())
                        noItem(where, key);
                    int n = key.toInt32();
                    auto id = s->model().systemByNumber(networkId, n);
                    if (!id)
                        noItem(where, key);
                    // The key holds the database id, while the label shows the number asked for:
                    // key 1 in network 'Plant' gives "The system 1 of 'Plant'".
                    return s->handOut(ObjectKey(ObjectKey::System, *id, sg),
                                      [&] { return std::make_shared<SystemObject>(s, sg, *id, QStringLiteral("The system %1 of '%2'").arg(n).arg(networkName)); });
                });
        });
    });
    prop(2, QStringLiteral("Name"), [this](Args &) { return Variant(m_name); });
    prop(8, QStringLiteral("IsOpen"), [this](Args &) { return Variant(session()->networkOpen(m_id)); });
    method(15, QStringLiteral("Close"), [this](Args &) {
        session()->closeNetwork(m_id);
        return Variant();
    });
    // Opening an open network does nothing, so a repeated Open never reaches openNetwork.
    method(16, QStringLiteral("Open"), [this](Args &) {
        if (!session()->networkOpen(m_id))
            session()->openNetwork(m_id);
        return Variant();
    });
}

SystemObject::SystemObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString label)
    : LnsObject(s, g, QStringLiteral("system"), id, label), m_id(id), m_journalName(s->model().systemName(id))
{
    m_typeName = QStringLiteral("System");
    // Raises ObjectClosed for a closed system, otherwise returns a guard stamped with the system's
    // current generation. The members below capture this lambda by value, because the local
    // variable is gone once the constructor returns.
    auto openGuard = [this] {
        auto s = session();
        if (!s->systemOpen(m_id))
            raiseLns(LnsErr::ObjectClosed, QStringLiteral("%1 is not open.").arg(this->label()));
        Guard sg = guard();
        sg.systemId = m_id;
        sg.systemGen = s->systemGen(m_id);
        return sg;
    };
    // The mode property is the system's state in LNS, not a device value; every put is journaled
    // all the same, so that what ran while it held a value can be seen from another process.
    prop(5, QStringLiteral("Mode"), [this](Args &) { return Variant(m_mode); },
         [this](Args &, const Variant &v) {
             m_mode = v.toInt16();
             // The journal gets the value after the 16-bit conversion, under the system's name
             // from the database and not under the label.
             model().journal(QStringLiteral("system-mode"), m_journalName, QString::number(m_mode));
         });
    prop(8, QStringLiteral("SubObject"), [this](Args &) -> Variant {
        auto s = session();
        if (s->remote)
            raiseLns(LnsErr::AccessRefused, QStringLiteral("%1 has no local sub-object with remote access.").arg(this->label()));
        // A new object on each get, with one member, Reference, that holds an empty object
        // reference.
        auto sub = std::make_shared<ScriptObject>(QStringLiteral("SystemSubObject"));
        sub->defineProperty(9, QStringLiteral("Reference"), Variant(ObjectRef()));
        return Variant(sub);
    });
    prop(9, QStringLiteral("Subsystems"), [this, openGuard](Args &) -> Variant {
        Guard sg = openGuard();
        auto s = session();
        int64_t systemId = m_id;
        QString where = QStringLiteral("The subsystem collection");
        return s->handOut(ObjectKey(ObjectKey::Subsystems, m_id, sg), [&] {
            return std::make_shared<ItemCollection>(s, sg, QStringLiteral("subsystems"), m_id, where, 6,
                [s, sg, systemId, where](const Variant &key) -> ObjectRef {
                    std::optional<int64_t> id;
                    QString path;
                    if (key.isString()) {
                        // A string key is a subsystem path and is kept as the client wrote it; it
                        // becomes the new object's label and Name. With a number the path comes
                        // from the database.
                        path = key.toString();
                        id = s->model().findSubsystem(systemId, path);
                    } else {
                        auto all = s->model().subsystems(systemId);
                        int n = key.toInt32();
                        // Numbers count from 1 in the order the model lists the subsystems. With
                        // three of them, 2 takes all[1], while 0 and 4 leave the id empty and end
                        // in noItem. The lower bound also keeps a negative n away from the
                        // unsigned cast.
                        if (n >= 1 && n <= int(all.size())) {
                            id = all[size_t(n - 1)].first;
                            path = all[size_t(n - 1)].second;
                        }
                    }
                    if (!id)
                        noItem(where, key);
                    return std::make_shared<SubsystemObject>(s, sg, *id, path);
                });
        });
    });
    prop(10, QStringLiteral("TemplateHolder"), [this, openGuard](Args &) -> Variant {
        Guard sg = openGuard();
        auto s = session();
        int64_t systemId = m_id;
        auto holder = std::make_shared<HolderObject>(s, sg, QStringLiteral("system-templates"), systemId, this->label());
        // Captures values and not `this`, so the holder can still make its template collection
        // when the system object is gone.
        holder->addNamed(QStringLiteral("DeviceTemplates"),
                         [s, sg, systemId](Args &) { return Variant(std::make_shared<TemplateCollection>(s, sg, systemId)); });
        return Variant(holder);
    });
    prop(39, QStringLiteral("IsOpen"), [this](Args &) { return Variant(session()->systemOpen(m_id)); });
    method(55, QStringLiteral("Open"), [this](Args &) {
        if (!session()->systemOpen(m_id))
            session()->openSystem(m_id);
        return Variant();
    });
    method(56, QStringLiteral("Close"), [this](Args &) {
        session()->closeSystem(m_id);
        return Variant();
    });
    // Ignores its arguments and answers a 16-bit zero without touching the system.
    method(79, QStringLiteral("_Call79"), [](Args &) { return Variant(int16_t(0)); });
}

SubsystemObject::SubsystemObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString path)
    : LnsObject(s, g, QStringLiteral("subsystem"), id, QStringLiteral("The subsystem '%1'").arg(path))
{
    m_typeName = QStringLiteral("Subsystem");
    prop(7, QStringLiteral("Name"), [path](Args &) { return Variant(path); });
    // The guard is passed on unchanged, as the levels above have already put in the network and
    // system stamps. The collection's last argument counts the devices with a fresh query at each
    // call, so the count follows the database.
    prop(2, QStringLiteral("AppDevices"), [this, id, path](Args &) -> Variant {
        auto s = session();
        Guard sg = guard();
        QString where = QStringLiteral("The device collection of '%1'").arg(path);
        return s->handOut(ObjectKey(ObjectKey::Devices, id, sg), [&] {
            return std::make_shared<ItemCollection>(s, sg, QStringLiteral("devices"), id, where, 8,
                [s, sg, id, where, path](const Variant &key) -> ObjectRef {
                    std::optional<DeviceRow> row;
                    if (key.isString()) {
                        row = s->model().findDevice(id, key.toString());
                    } else {
                        auto all = s->model().devices(id);
                        int n = key.toInt32();
                        if (n >= 1 && n <= int(all.size()))
                            row = all[size_t(n - 1)];
                    }
                    if (!row)
                        noItem(where, key);
                    // The label joins path and name with a slash: device 'Pump' in 'Floor1.East'
                    // becomes 'Floor1.East/Pump'. Subsystem names are joined with dots, so the
                    // slash shows where the device name starts.
                    return s->handOut(ObjectKey(ObjectKey::Device, row->id, sg),
                                      [&] { return std::make_shared<DeviceObject>(s, sg, row->id, path + '/' + row->name); });
                },
                [s, id] { return int32_t(s->model().devices(id).size()); });
        });
    });
}

} // namespace qor::lns
