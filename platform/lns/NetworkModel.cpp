/*
 * Keeps the networks, systems, subsystems and devices, with their configuration properties (CPs)
 * and network variables (NVs), as rows of one SQLite database, next to a journal, faults to be
 * raised on purpose, and settings. Queries run through the cached statements of m_db and come back
 * as plain row structs. Changes that span several rows run in m_db.transaction, where nested calls
 * join the outer one, so a failure undoes the whole change. A member call starts with
 * beginMemberCall, which lets the reads after it share one snapshot; CP reads can then be answered
 * from m_cpRows and m_objectCps without a query.
 */
#include "lns/NetworkModel.h"

#include "lns/LnsError.h"
#include "runtime/TimeFormats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace qor::lns {

namespace {
// A program without a QCoreApplication has no application name here. The target of the
// /proc/self/exe link then stands in, cut to its last part: /usr/bin/tool gives tool.
QString processName()
{
    QString name = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    if (name.isEmpty())
        name = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section('/', -1);
    return name;
}

// Columns are taken by position, so this order and that of CP_COLUMNS must change together. The
// same holds for the two readers below and their column lists.
CpRow readCp(Statement &s)
{
    return CpRow{s.intAt(0), s.intAt(1), int(s.intAt(2)), s.textAt(3), int(s.intAt(4)), int(s.intAt(5)), s.blobAt(6)};
}
NvRow readNv(Statement &s)
{
    return NvRow{s.intAt(0), s.intAt(1), int(s.intAt(2)), s.textAt(3), int(s.intAt(4)),
                 s.textAt(5), s.blobAt(6), s.intAt(7), int(s.intAt(8))};
}
DeviceRow readDevice(Statement &s)
{
    return DeviceRow{s.intAt(0), s.intAt(1), s.intAt(2), s.textAt(3), int(s.intAt(4)), s.intAt(5) != 0};
}
// Macros rather than constants, so that they join the SQL around them into one literal.
// NetworkDb::prepare finds its statements by the address of the text, not by its content, so SQL
// passed to it must stay in place unchanged for the life of the connection; text built at run time
// would not do.
#define CP_COLUMNS "id, object_id, idx, name, size, elements, raw"
#define NV_COLUMNS "id, object_id, idx, name, size, direction, raw, seq, tag_hint"
#define DEVICE_COLUMNS "id, subsystem_id, template_id, name, state, reachable"
} // namespace

void NetworkModel::raiseMissing(const QString &what) { raiseLns(LnsErr::ItemNotFound, what); }

// Makes the network, its one system and the given subsystems together. If one path is refused,
// addSubsystem raises inside this transaction and the network and system rows go too.
int64_t NetworkModel::createNetwork(const QString &name, const QString &systemName, const QStringList &subsystemPaths)
{
    if (name.isEmpty() || systemName.isEmpty())
        raiseLns(LnsErr::InvalidValue, QStringLiteral("A network and its system need names."));
    // The transaction takes the write lock at its start, so no other process can add the same name
    // between the check and the insert.
    return m_db.transaction([&] {
        if (findNetwork(name))
            raiseLns(LnsErr::DuplicateName, QStringLiteral("A network named '%1' exists already.").arg(name));
        m_db.prepare("INSERT INTO network(name) VALUES(?1)").bind(1, name).run();
        // The id must be fetched before the next insert, which replaces it.
        int64_t networkId = m_db.lastInsertId();
        m_db.prepare("INSERT INTO system(network_id, name) VALUES(?1, ?2)").bind(1, networkId).bind(2, systemName).run();
        int64_t systemId = m_db.lastInsertId();
        for (const QString &p : subsystemPaths)
            addSubsystem(systemId, p);
        return networkId;
    });
}

std::optional<int64_t> NetworkModel::findNetwork(const QString &name)
{
    std::optional<int64_t> id;
    firstRow(m_db.prepare("SELECT id FROM network WHERE name = ?1").bind(1, name), [&](Statement &s) { id = s.intAt(0); });
    return id;
}

QStringList NetworkModel::networkNames()
{
    QStringList names;
    Statement &s = m_db.prepare("SELECT name FROM network ORDER BY id");
    // A step past the last row resets the statement, which ends its read. A loop that left early
    // would have to call reset itself, or the snapshot would stay open. The other list methods
    // rely on this too.
    while (s.step())
        names << s.textAt(0);
    return names;
}

// Numbers count from 1 in id order: number 3 skips two rows and takes the third. There is no
// result past the last system.
std::optional<int64_t> NetworkModel::systemByNumber(int64_t networkId, int number)
{
    std::optional<int64_t> id;
    // SQLite treats a negative OFFSET as 0, so without this check number 0 would find the first
    // system.
    if (number < 1)
        return id;
    firstRow(m_db.prepare("SELECT id FROM system WHERE network_id = ?1 ORDER BY id LIMIT 1 OFFSET ?2")
                 .bind(1, networkId).bind(2, int64_t(number - 1)),
             [&](Statement &s) { id = s.intAt(0); });
    return id;
}

// An unknown id gives an empty name, not an error.
QString NetworkModel::systemName(int64_t systemId)
{
    QString name;
    firstRow(m_db.prepare("SELECT name FROM system WHERE id = ?1").bind(1, systemId), [&](Statement &s) { name = s.textAt(0); });
    return name;
}

// Walks the dotted path from the top, one query a level, each looking only among the children of
// the subsystem found before. The first name that is not there ends the search with no result.
std::optional<int64_t> NetworkModel::findSubsystem(int64_t systemId, const QString &path)
{
    std::optional<int64_t> parent;
    const QStringList names = path.split('.');
    for (const QString &name : names) {
        std::optional<int64_t> next;
        // The top level needs a statement of its own: its rows have a NULL parent, and in SQL a
        // comparison with = is not true for NULL.
        Statement &s = parent ? m_db.prepare("SELECT id FROM subsystem WHERE system_id = ?1 AND parent_id = ?2 AND name = ?3")
                                    .bind(1, systemId).bind(2, *parent).bind(3, name)
                              : m_db.prepare("SELECT id FROM subsystem WHERE system_id = ?1 AND parent_id IS NULL AND name = ?2")
                                    .bind(1, systemId).bind(2, name);
        firstRow(s, [&](Statement &r) { next = r.intAt(0); });
        if (!next)
            return std::nullopt;
        parent = next;
    }
    return parent;
}

// Creates whatever part of the path is missing and returns the id of its last subsystem. With A
// present, A.B.C looks up A, then inserts B under A and C under B. A path that exists in full
// inserts nothing and returns the id it has.
int64_t NetworkModel::addSubsystem(int64_t systemId, const QString &path)
{
    // Splitting A..B or a path with a dot at either end yields an empty name, which is refused
    // here before anything is written.
    if (path.isEmpty() || path.split('.').contains(QString()))
        raiseLns(LnsErr::InvalidValue, QStringLiteral("The subsystem path '%1' has an empty name.").arg(path));
    return m_db.transaction([&] {
        std::optional<int64_t> parent;
        QString sofar;
        for (const QString &name : path.split('.')) {
            sofar = sofar.isEmpty() ? name : sofar + '.' + name;
            auto existing = findSubsystem(systemId, sofar);
            if (!existing) {
                Statement &s = m_db.prepare("INSERT INTO subsystem(system_id, parent_id, name) VALUES(?1, ?2, ?3)");
                s.bind(1, systemId).bind(3, name);
                if (parent)
                    s.bind(2, *parent);
                else
                    s.bindNull(2);
                s.run();
                existing = m_db.lastInsertId();
            }
            parent = existing;
        }
        return *parent;
    });
}

// Climbs from the subsystem to its top-level ancestor, putting each name in front of those
// gathered so far. An unknown id gives an empty path.
QString NetworkModel::subsystemPath(int64_t subsystemId)
{
    QStringList names;
    std::optional<int64_t> id = subsystemId;
    while (id) {
        std::optional<int64_t> parent;
        bool found = firstRow(m_db.prepare("SELECT name, parent_id FROM subsystem WHERE id = ?1").bind(1, *id), [&](Statement &s) {
            names.prepend(s.textAt(0));
            if (!s.isNullAt(1))
                parent = s.intAt(1);
        });
        if (!found)
            break;
        // Only a row with a parent sets it, so the top level ends the loop here.
        id = parent;
    }
    return names.join('.');
}

std::vector<std::pair<int64_t, QString>> NetworkModel::subsystems(int64_t systemId)
{
    // The ids are gathered first, so that the list query is finished before subsystemPath runs its
    // own queries for each of them.
    std::vector<int64_t> ids;
    Statement &s = m_db.prepare("SELECT id FROM subsystem WHERE system_id = ?1 ORDER BY id").bind(1, systemId);
    while (s.step())
        ids.push_back(s.intAt(0));
    std::vector<std::pair<int64_t, QString>> out;
    for (int64_t id : ids)
        out.emplace_back(id, subsystemPath(id));
    return out;
}

void NetworkModel::addNetworkInterface(const QString &name)
{
    // A name that is there already is left as it is, without an error.
    m_db.prepare("INSERT OR IGNORE INTO netif(name) VALUES(?1)").bind(1, name).run();
}

bool NetworkModel::hasNetworkInterface(const QString &name)
{
    return firstRow(m_db.prepare("SELECT id FROM netif WHERE name = ?1").bind(1, name), [](Statement &) {});
}

// Builds the device from its template: an object for each template object, and under it the CPs
// and NVs with the template's default bytes as their first values. These are copies, so later
// writes to the device leave the template alone. State, reachability, NV sequence and tag hint
// start at the defaults of the schema.
int64_t NetworkModel::addDevice(int64_t subsystemId, const QString &name, int64_t templateId)
{
    if (name.isEmpty())
        raiseLns(LnsErr::InvalidValue, QStringLiteral("A device needs a name."));
    return m_db.transaction([&] {
        if (findDevice(subsystemId, name))
            raiseLns(LnsErr::DuplicateName, QStringLiteral("A device named '%1' exists already in this subsystem.").arg(name));
        m_db.prepare("INSERT INTO device(subsystem_id, template_id, name) VALUES(?1, ?2, ?3)")
            .bind(1, subsystemId).bind(2, templateId).bind(3, name).run();
        int64_t deviceId = m_db.lastInsertId();
        for (const ObjectRow &t : templateObjects(templateId)) {
            m_db.prepare("INSERT INTO lm_object(device_id, idx, name) VALUES(?1, ?2, ?3)")
                .bind(1, deviceId).bind(2, int64_t(t.index)).bind(3, t.name).run();
            int64_t objectId = m_db.lastInsertId();
            // Two ids meet here: ?2 picks the rows of the template's object, ?1 hangs the copies
            // on the device's new object.
            m_db.prepare("INSERT INTO cp(object_id, idx, name, size, elements, raw)"
                         " SELECT ?1, idx, name, size, elements, default_raw FROM template_cp WHERE tobject_id = ?2")
                .bind(1, objectId).bind(2, t.id).run();
            m_db.prepare("INSERT INTO nv(object_id, idx, name, size, direction, raw)"
                         " SELECT ?1, idx, name, size, direction, default_raw FROM template_nv WHERE tobject_id = ?2")
                .bind(1, objectId).bind(2, t.id).run();
        }
        return deviceId;
    });
}

// No such device is an ordinary answer here, which addDevice relies on for its duplicate check.
std::optional<DeviceRow> NetworkModel::findDevice(int64_t subsystemId, const QString &name)
{
    std::optional<DeviceRow> row;
    firstRow(m_db.prepare("SELECT " DEVICE_COLUMNS " FROM device WHERE subsystem_id = ?1 AND name = ?2")
                 .bind(1, subsystemId).bind(2, name),
             [&](Statement &s) { row = readDevice(s); });
    return row;
}

DeviceRow NetworkModel::device(int64_t id)
{
    return snapshotRow(m_deviceRows, id, [&] {
        return requiredRow<DeviceRow>(m_db.prepare("SELECT " DEVICE_COLUMNS " FROM device WHERE id = ?1").bind(1, id), readDevice,
                                      QStringLiteral("The device no longer exists in the network database."));
    });
}

std::vector<DeviceRow> NetworkModel::devices(int64_t subsystemId)
{
    std::vector<DeviceRow> out;
    Statement &s = m_db.prepare("SELECT " DEVICE_COLUMNS " FROM device WHERE subsystem_id = ?1 ORDER BY id").bind(1, subsystemId);
    while (s.step())
        out.push_back(readDevice(s));
    return out;
}

std::vector<ObjectRow> NetworkModel::deviceObjects(int64_t deviceId)
{
    std::vector<ObjectRow> out;
    Statement &s = m_db.prepare("SELECT id, device_id, idx, name FROM lm_object WHERE device_id = ?1 ORDER BY idx").bind(1, deviceId);
    while (s.step())
        out.push_back(ObjectRow{s.intAt(0), s.intAt(1), int(s.intAt(2)), s.textAt(3)});
    return out;
}

std::vector<CpRow> NetworkModel::cps(int64_t objectId)
{
    std::vector<CpRow> out;
    Statement &s = m_db.prepare("SELECT " CP_COLUMNS " FROM cp WHERE object_id = ?1 ORDER BY idx").bind(1, objectId);
    while (s.step())
        out.push_back(readCp(s));
    return out;
}

std::vector<NvRow> NetworkModel::nvs(int64_t objectId)
{
    std::vector<NvRow> out;
    Statement &s = m_db.prepare("SELECT " NV_COLUMNS " FROM nv WHERE object_id = ?1 ORDER BY idx").bind(1, objectId);
    while (s.step())
        out.push_back(readNv(s));
    return out;
}

// Decides when to read all CPs of an object at once. The first miss only notes the object and
// returns null, so a lone read stays cheap; the second loads the whole list and files its rows by
// id as well. Reading 20 CPs of one object through cp() while rows are kept takes three queries:
// one for the first, two for the second, none for the rest. Null also means that no rows can be
// kept now. The pointer leads into m_objectCps, so use it at once and do not store it.
const std::vector<CpRow> *NetworkModel::objectCpsOnMiss(int64_t objectId)
{
    auto *objects = snapshotRows(m_objectCps);
    if (!objects)
        return nullptr;
    auto [it, first] = objects->try_emplace(objectId);
    if (first)
        return nullptr; // noted; the CP is read alone
    if (!it->second) {
        it->second = cps(objectId);
        if (auto *byId = snapshotRows(m_cpRows))
            for (const CpRow &c : *it->second)
                byId->insert_or_assign(c.id, c);
    }
    return &*it->second;
}

std::optional<CpRow> NetworkModel::cpByIndex(int64_t objectId, int index)
{
    if (const std::vector<CpRow> *kept = objectCpsOnMiss(objectId)) {
        for (const CpRow &c : *kept)
            if (c.index == index)
                return c;
        // The kept list holds every CP of the object, so an index not in it does not exist and
        // needs no query.
        return std::nullopt;
    }
    std::optional<CpRow> row;
    firstRow(m_db.prepare("SELECT " CP_COLUMNS " FROM cp WHERE object_id = ?1 AND idx = ?2").bind(1, objectId).bind(2, int64_t(index)),
             [&](Statement &s) { row = readCp(s); });
    if (auto *byId = row ? snapshotRows(m_cpRows) : nullptr)
        byId->insert_or_assign(row->id, *row); // the CP object made from it asks for it by id next
    return row;
}

std::optional<NvRow> NetworkModel::nvByIndex(int64_t objectId, int index)
{
    std::optional<NvRow> row;
    firstRow(m_db.prepare("SELECT " NV_COLUMNS " FROM nv WHERE object_id = ?1 AND idx = ?2").bind(1, objectId).bind(2, int64_t(index)),
             [&](Statement &s) { row = readNv(s); });
    return row;
}

// Looks among the kept rows first, then in the database.
CpRow NetworkModel::cp(int64_t id)
{
    if (auto *byId = snapshotRows(m_cpRows))
        if (auto it = byId->find(id); it != byId->end())
            return it->second;
    CpRow row = requiredRow<CpRow>(m_db.prepare("SELECT " CP_COLUMNS " FROM cp WHERE id = ?1").bind(1, id), readCp,
                                   QStringLiteral("The configuration property no longer exists in the network database."));
    // This comes after the query because only the row tells which object it belongs to. When a
    // list comes back, the row was filed by id along with it; otherwise it is filed alone here.
    if (!objectCpsOnMiss(row.objectId))
        if (auto *byId = snapshotRows(m_cpRows))
            byId->emplace(id, row);
    return row;
}

NvRow NetworkModel::nv(int64_t id)
{
    return requiredRow<NvRow>(m_db.prepare("SELECT " NV_COLUMNS " FROM nv WHERE id = ?1").bind(1, id), readNv,
                              QStringLiteral("The network variable no longer exists in the network database."));
}

// The value must fill the CP exactly: size 2 with 3 elements takes 6 bytes, no more and no fewer.
// The new bytes and their journal entry are committed together or not at all.
void NetworkModel::setCpRaw(int64_t cpId, const QByteArray &raw, const QString &who, const QString &kind)
{
    m_db.transaction([&] {
        CpRow row = cp(cpId);
        if (raw.size() != row.size * row.elements)
            raiseLns(LnsErr::InvalidValue, QStringLiteral("The value of %1 needs %2 bytes, not %3.")
                                               .arg(who).arg(row.size * row.elements).arg(raw.size()));
        m_db.prepare("UPDATE cp SET raw = ?1 WHERE id = ?2").bind(1, raw).bind(2, cpId).run();
        journal(kind, who, QString::fromLatin1(raw.toHex(' ')));
    });
}

// Returns true when the value changed. The sequence number moves only then, so it counts changes,
// not writes.
bool NetworkModel::setNvRaw(int64_t nvId, const QByteArray &raw, const QString &who)
{
    return m_db.transaction([&] {
        NvRow row = nv(nvId);
        if (raw.size() != row.size)
            raiseLns(LnsErr::InvalidValue,
                     QStringLiteral("The value of %1 needs %2 bytes, not %3.").arg(who).arg(row.size).arg(raw.size()));
        // Journaled before the comparison, so that writing the same value again leaves a trace
        // too. The early return below still commits this entry, since only an exception rolls
        // back.
        journal(QStringLiteral("nv-write"), who, QString::fromLatin1(raw.toHex(' ')));
        if (row.raw == raw)
            return false;
        m_db.prepare("UPDATE nv SET raw = ?1, seq = seq + 1 WHERE id = ?2").bind(1, raw).bind(2, nvId).run();
        return true;
    });
}

void NetworkModel::setNvTagHint(int64_t nvId, int hint)
{
    if (hint < 1 || hint > 32767)
        raiseLns(LnsErr::InvalidValue,
                 QStringLiteral("The tag number of a network variable is 1 to 32767, not %1.").arg(hint));
    m_db.prepare("UPDATE nv SET tag_hint = ?1 WHERE id = ?2").bind(1, int64_t(hint)).bind(2, nvId).run();
}

void NetworkModel::setDeviceReachable(int64_t deviceId, bool reachable, const QString &who)
{
    m_db.transaction([&] {
        m_db.prepare("UPDATE device SET reachable = ?1 WHERE id = ?2").bind(1, int64_t(reachable)).bind(2, deviceId).run();
        journal(QStringLiteral("reachable"), who, reachable ? QStringLiteral("yes") : QStringLiteral("no"));
    });
}

void NetworkModel::setDeviceState(int64_t deviceId, int state, const QString &who)
{
    m_db.transaction([&] {
        m_db.prepare("UPDATE device SET state = ?1 WHERE id = ?2").bind(1, int64_t(state)).bind(2, deviceId).run();
        journal(QStringLiteral("state"), who, QString::number(state));
    });
}

// Inside a caller's transaction the entry shares its fate; called alone, it commits by itself.
// Process id and name are stored because several processes can write to the same database.
void NetworkModel::journal(const QString &kind, const QString &object, const QString &detail)
{
    m_db.prepare("INSERT INTO journal(at, pid, process, kind, object, detail) VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .bind(1, rt::formatUtcStamp(QDateTime::currentDateTimeUtc()))
        .bind(2, int64_t(QCoreApplication::applicationPid()))
        .bind(3, processName())
        .bind(4, kind)
        .bind(5, object)
        .bind(6, detail)
        .run();
}

// Rows after the given id, that id not included: pass the last id seen to get only what is new.
std::vector<JournalRow> NetworkModel::journalRows(int64_t afterId)
{
    std::vector<JournalRow> out;
    Statement &s = m_db.prepare("SELECT id, at, pid, process, kind, object, detail FROM journal WHERE id > ?1 ORDER BY id").bind(1, afterId);
    // The pid, column 2, goes last in the row struct, out of step with the SELECT.
    while (s.step())
        out.push_back(JournalRow{s.intAt(0), s.textAt(1), s.textAt(3), s.textAt(4), s.textAt(5), s.textAt(6), s.intAt(2)});
    return out;
}

// The id in the given row is ignored; the database assigns one, which is returned. The member name
// is stored in lower case, and takeFault compares it as given, so its callers must pass lower
// case.
int64_t NetworkModel::addFault(const FaultRow &f)
{
    m_db.prepare("INSERT INTO fault(kind, object_id, member, access, error, remaining) VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .bind(1, f.kind).bind(2, f.objectId).bind(3, f.member.toLower()).bind(4, f.access)
        .bind(5, int64_t(f.error)).bind(6, int64_t(f.remaining))
        .run();
    return m_db.lastInsertId();
}

void NetworkModel::clearFaults() { m_db.prepare("DELETE FROM fault").run(); }

std::vector<FaultRow> NetworkModel::faults()
{
    std::vector<FaultRow> out;
    Statement &s = m_db.prepare("SELECT id, kind, object_id, member, access, error, remaining FROM fault ORDER BY id");
    while (s.step())
        out.push_back(FaultRow{s.intAt(0), s.textAt(1), s.intAt(2), s.textAt(3), s.textAt(4), int32_t(s.intAt(5)), int(s.intAt(6))});
    return out;
}

// The stamp is taken before the snapshot. A commit in between then leaves newer data under an
// older stamp, which costs one more look at the next call; the other way round, old data would
// pass as current.
bool NetworkModel::beginMemberCall()
{
    const NetworkDb::ChangeStamp stamp = m_db.changeStamp();
    m_db.shareReadsUntilIdle(stamp);
    return faultsArmed(stamp);
}

bool NetworkModel::faultsArmed(const NetworkDb::ChangeStamp &stamp)
{
    // Read again only after the database may have changed: most programs never meet a fault, and
    // every member call asks.
    if (!m_faultsStamp || *m_faultsStamp != stamp) {
        // The stamp is stored only after the query succeeded, so a failed read is tried again at
        // the next call. This connection's own writes move the stamp too, so a fault just added is
        // noticed. Without a write-ahead log the stamp differs every time, and the table is asked
        // on each call.
        m_faultsArmed = firstRow(m_db.prepare("SELECT 1 FROM fault LIMIT 1"), [](Statement &) {});
        m_faultsStamp = stamp;
    }
    return m_faultsArmed;
}

// Returns the error number the call should fail with, or 0 for none, and uses up one count of the
// fault. Two cheap checks come first, so that calls without a matching kind and member do not take
// the write lock.
int32_t NetworkModel::takeFault(const QString &kind, int64_t objectId, const QString &member, const QString &access)
{
    if (!faultsArmed(m_db.changeStamp()))
        return 0;
    Statement &any = m_db.prepare("SELECT 1 FROM fault WHERE kind = ?1 AND member = ?2 LIMIT 1").bind(1, kind).bind(2, member);
    if (!firstRow(any, [](Statement &) {}))
        return 0;
    return m_db.transaction([&] {
        int64_t id = 0;
        int32_t error = 0;
        int remaining = 0;
        // Searched again under the lock, because another process may have used up the fault since
        // the check above, which also ignored object and access. Object id 0 stands for every
        // object and access 'any' for every access; of several matches the lowest id wins.
        bool found = firstRow(m_db.prepare("SELECT id, error, remaining FROM fault WHERE kind = ?1 AND member = ?2"
                                           " AND (object_id = 0 OR object_id = ?3) AND (access = 'any' OR access = ?4)"
                                           " ORDER BY id LIMIT 1")
                                  .bind(1, kind).bind(2, member).bind(3, objectId).bind(4, access),
                              [&](Statement &s) {
                                  id = s.intAt(0);
                                  error = int32_t(s.intAt(1));
                                  remaining = int(s.intAt(2));
                              });
        if (!found)
            return int32_t(0);
        // A fault with 3 remaining goes to 2, then 1, and is deleted by its third use. One stored
        // with 0 or less matches neither branch and stays until clearFaults.
        if (remaining == 1)
            m_db.prepare("DELETE FROM fault WHERE id = ?1").bind(1, id).run();
        else if (remaining > 1)
            m_db.prepare("UPDATE fault SET remaining = remaining - 1 WHERE id = ?1").bind(1, id).run();
        return error;
    });
}

// The prefix keeps settings apart from the schema version, which lives in the same table under the
// key 'schema'. A setting stored as empty text comes back empty; the fallback is only for a key
// without a row.
QString NetworkModel::setting(const QString &key, const QString &fallback)
{
    QString value = fallback;
    firstRow(m_db.prepare("SELECT value FROM meta WHERE key = ?1").bind(1, QStringLiteral("setting.") + key),
             [&](Statement &s) { value = s.textAt(0); });
    return value;
}

void NetworkModel::setSetting(const QString &key, const QString &value)
{
    // Insert and update are one statement, so two processes setting the same new key cannot
    // collide; the later value stays.
    m_db.prepare("INSERT INTO meta(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .bind(1, QStringLiteral("setting.") + key).bind(2, value).run();
}

} // namespace qor::lns
