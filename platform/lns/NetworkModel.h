#pragma once
#include "lns/NetworkDb.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qor::lns {

struct DeviceRow {
    int64_t id = 0;
    int64_t subsystemId = 0;
    int64_t templateId = 0;
    QString name;
    int state = 4;
    bool reachable = true;
};

struct ObjectRow { // a LonMark object of a device or of a template
    int64_t id = 0;
    int64_t ownerId = 0;
    int index = 0; // 0-based; the item number is index + 1
    QString name;
};

struct CpRow {
    int64_t id = 0;
    int64_t objectId = 0;
    int index = 0; // the item number, from 1
    QString name;
    int size = 0;     // bytes per element
    int elements = 1; // 1 for a plain CP
    QByteArray raw;   // size * elements bytes
};

struct NvRow {
    int64_t id = 0;
    int64_t objectId = 0;
    int index = 0; // the item number, from 1
    QString name;
    int size = 0;
    QString direction; // "input" or "output"
    QByteArray raw;
    int64_t seq = 0;   // moves on every change of the value
    int tagHint = 1;
};

struct TemplateRow {
    int64_t id = 0;
    int64_t systemId = 0;
    QString name;
    QString programId;
    QString xifPath;
};

struct ComponentAppRow {
    int64_t id = 0;
    int64_t objectId = 0;
    QString name, progId, description, version, manufacturerId;
    int objectClass = 0;
    bool enabled = false;
    int32_t commandId = 0;
};

struct JournalRow {
    int64_t id = 0;
    QString at, process, kind, object, detail;
    int64_t pid = 0;
};

struct FaultRow {
    int64_t id = 0;
    QString kind;
    int64_t objectId = 0; // 0: every object of the kind
    QString member;       // member id as a number, or a member name in lower case
    QString access;       // "get", "put", "call" or "any"
    int32_t error = 0;
    int remaining = -1;   // -1: always
};

// What the object model, the XIF import and the network tool read and change in the network
// database. Missing items raise the LNS item-not-found error; every change that reaches a device
// is journaled with the writing process.
class NetworkModel {
public:
    explicit NetworkModel(NetworkDb &db) : m_db(db) {}
    NetworkDb &db() { return m_db; }

    // Networks, systems, subsystems (nested subsystem paths use "." between names).
    int64_t createNetwork(const QString &name, const QString &systemName, const QStringList &subsystemPaths);
    std::optional<int64_t> findNetwork(const QString &name);
    QStringList networkNames();
    std::optional<int64_t> systemByNumber(int64_t networkId, int number); // from 1
    QString systemName(int64_t systemId);
    std::optional<int64_t> findSubsystem(int64_t systemId, const QString &path);
    int64_t addSubsystem(int64_t systemId, const QString &path); // creates missing parents
    QString subsystemPath(int64_t subsystemId);
    std::vector<std::pair<int64_t, QString>> subsystems(int64_t systemId); // id, path
    void addNetworkInterface(const QString &name);
    bool hasNetworkInterface(const QString &name);

    // Devices and their objects, CPs and NVs.
    int64_t addDevice(int64_t subsystemId, const QString &name, int64_t templateId);
    std::optional<DeviceRow> findDevice(int64_t subsystemId, const QString &name);
    DeviceRow device(int64_t id);
    std::vector<DeviceRow> devices(int64_t subsystemId);
    std::vector<ObjectRow> deviceObjects(int64_t deviceId);
    std::vector<CpRow> cps(int64_t objectId);
    std::vector<NvRow> nvs(int64_t objectId);
    std::optional<CpRow> cpByIndex(int64_t objectId, int index);
    std::optional<NvRow> nvByIndex(int64_t objectId, int index);
    CpRow cp(int64_t id);
    NvRow nv(int64_t id);
    // Changes; `who` names the object in the journal.
    void setCpRaw(int64_t cpId, const QByteArray &raw, const QString &who, const QString &kind = QStringLiteral("cp-write"));
    // True when the value changed (only then do monitoring clients see an update).
    bool setNvRaw(int64_t nvId, const QByteArray &raw, const QString &who);
    // The number the NV hands out as its member 8, a monitoring tag a plug-in may take: 1 to 32767
    // (0 would mean "not monitored"); any other number is refused as an invalid value.
    void setNvTagHint(int64_t nvId, int hint);
    void setDeviceReachable(int64_t deviceId, bool reachable, const QString &who);
    void setDeviceState(int64_t deviceId, int state, const QString &who);

    // Templates and component applications.
    std::vector<TemplateRow> templates(int64_t systemId);
    std::optional<TemplateRow> findTemplate(int64_t systemId, const QString &name);
    TemplateRow templateRow(int64_t id);
    int64_t createTemplate(int64_t systemId, const QString &name);
    void removeTemplate(int64_t systemId, const QString &name);
    std::vector<ObjectRow> templateObjects(int64_t templateId);
    // Filling a template from an imported XIF (inside one transaction of the caller).
    void setTemplateInterface(int64_t templateId, const QString &programId, const QString &xifPath);
    int64_t addTemplateObject(int64_t templateId, int index, const QString &name);
    void addTemplateCp(int64_t tobjectId, int index, const QString &name, int size, int elements, const QByteArray &defaultRaw);
    void addTemplateNv(int64_t tobjectId, int index, const QString &name, int size, const QString &direction,
                       const QByteArray &defaultRaw);
    std::optional<ComponentAppRow> findComponentApp(int64_t tobjectId, const QString &name);
    ComponentAppRow componentApp(int64_t id);
    int64_t addComponentApp(int64_t tobjectId, const QString &name, const QString &progId, int objectClass);
    // Column: one of name, prog_id, object_class, description, enabled, command_id, version, manufacturer_id.
    void setComponentAppField(int64_t id, const char *column, const QString &text, int64_t number);

    // Journal of device writes.
    void journal(const QString &kind, const QString &object, const QString &detail);
    std::vector<JournalRow> journalRows(int64_t afterId = 0);

    // Failure injection, shared by every process of the database.
    int64_t addFault(const FaultRow &f);
    void clearFaults();
    std::vector<FaultRow> faults();
    // The error to raise for this access, consuming one count of a limited fault; 0 for none.
    int32_t takeFault(const QString &kind, int64_t objectId, const QString &member, const QString &access);
    // The start of a member call of the object model: the reads from here on share one snapshot
    // (NetworkDb::shareReadsUntilIdle). True when some fault is armed; the caller then takes the
    // one for its access with takeFault (naming the member costs more than the call itself).
    bool beginMemberCall();

    // Settings kept in the database.
    QString setting(const QString &key, const QString &fallback = {});
    void setSetting(const QString &key, const QString &value);

private:
    // Whether any fault is armed, as the database stood at `stamp`.
    bool faultsArmed(const NetworkDb::ChangeStamp &stamp);
    // The one row `s` gives, read by `read`; without one, the item-not-found error naming `missing`.
    template <class Row, class Read>
    static Row requiredRow(Statement &s, Read read, const QString &missing)
    {
        std::optional<Row> row;
        firstRow(s, [&](Statement &st) { row = read(st); });
        if (!row)
            raiseMissing(missing);
        return *row;
    }
    [[noreturn]] static void raiseMissing(const QString &what);

    // Rows by id as the shared snapshot they were read in holds them (NetworkDb::sharedSnapshot):
    // a walk over a device's CPs asks for the same CP and device rows several times each.
    template <class Row>
    struct SnapshotRows {
        uint64_t snapshot = 0;
        std::unordered_map<int64_t, Row> rows;
    };
    // The rows kept for the snapshot reads share now; null when they share none.
    template <class Row>
    std::unordered_map<int64_t, Row> *snapshotRows(SnapshotRows<Row> &kept)
    {
        const uint64_t snapshot = m_db.sharedSnapshot();
        if (snapshot == 0)
            return nullptr;
        if (kept.snapshot != snapshot) {
            kept.rows.clear();
            kept.snapshot = snapshot;
        }
        return &kept.rows;
    }
    // The row kept for `id`, read (and kept) when there is none. A row that is missing raises
    // its error every time it is asked for.
    template <class Row, class Read>
    Row snapshotRow(SnapshotRows<Row> &kept, int64_t id, Read &&read)
    {
        auto *rows = snapshotRows(kept);
        if (!rows)
            return read();
        if (auto it = rows->find(id); it != rows->end())
            return it->second;
        Row row = read();
        rows->emplace(id, row);
        return row;
    }

    // A walk asks for an object's CPs one after another, by index and then by id. A CP of an
    // object that the shared snapshot does not keep is a miss: the first one of an object is only
    // noted, at the second the walk has begun and all of the object's CPs are read in one
    // statement and kept, by object and by id. A CP written and read back (a snapshot each) is
    // read alone. The object's kept CPs; null while it keeps none.
    const std::vector<CpRow> *objectCpsOnMiss(int64_t objectId);

    NetworkDb &m_db;
    SnapshotRows<CpRow> m_cpRows;
    // By object id: nothing after the object's first miss, then its CPs.
    SnapshotRows<std::optional<std::vector<CpRow>>> m_objectCps;
    SnapshotRows<DeviceRow> m_deviceRows;
    SnapshotRows<TemplateRow> m_templateRows;
    std::optional<NetworkDb::ChangeStamp> m_faultsStamp; // when m_faultsArmed was read
    bool m_faultsArmed = false;
};

} // namespace qor::lns
