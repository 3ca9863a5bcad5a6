/*
 * Exposes devices of the network model, their LonMark objects, and the configuration properties
 * and network variables of those as objects whose members are reached by number or name. The
 * constructors register handlers, and a device's values are read from the model when a member is
 * used. Collections and their items go through the session's handOut, under a key of kind, row id
 * and guard, so the same key stands for the same object. Each level adds '/' and its name to the
 * path, which serves as the label in faults and journal entries.
 */
#include "lns/LnsError.h"
#include "lns/Objects.h"

namespace qor::lns {

// Looks the device up afresh on every call, so a change in reachability counts at once. The
// argument what is the label that opens the fault's text; callers put this check before the work
// it guards.
void requireReachable(NetworkModel &model, int64_t deviceId, const QString &what)
{
    DeviceRow d = model.device(deviceId);
    if (!d.reachable)
        raiseLns(LnsErr::DeviceUnreachable, QStringLiteral("%1: the device '%2' cannot be reached.").arg(what, d.name));
}

DeviceObject::DeviceObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString path)
    : LnsObject(s, g, QStringLiteral("device"), id, path), m_id(id)
{
    m_typeName = QStringLiteral("AppDevice");
    // Goes from device to template on each read, so a device given another template answers with
    // the new one. It is copied into the ProgramId handler, as this local ends with the
    // constructor.
    auto programId = [this] { return model().templateRow(model().device(m_id).templateId).programId; };
    prop(1, QStringLiteral("Name"), [this](Args &) { return Variant(model().device(m_id).name); });
    // Reading gives the stored state even for an unreachable device; writing checks first, so a
    // refused write leaves the model unchanged.
    prop(7, QStringLiteral("_State7"), [this](Args &) { return Variant(int16_t(model().device(m_id).state)); },
         [this](Args &, const Variant &v) {
             int16_t state = v.toInt16();
             requireReachable(model(), m_id, label());
             model().setDeviceState(m_id, state, label());
         });
    // Each read makes a new holder. Its handlers take session, guard, id and path by value instead
    // of this, because a caller may keep the holder after the device object is gone.
    prop(9, QStringLiteral("Interface"), [this](Args &) -> Variant {
        auto s = session();
        Guard g = guard();
        int64_t deviceId = m_id;
        QString path = label();
        auto holder = std::make_shared<HolderObject>(s, g, QStringLiteral("device-interface"), m_id, path);
        holder->addNamed(QStringLiteral("LonMarkObjects"), [s, g, deviceId, path](Args &) -> Variant {
            QString where = QStringLiteral("The LonMark-object collection of '%1'").arg(path);
            return s->handOut(ObjectKey(ObjectKey::LonMarkObjects, deviceId, g), [&] {
                return std::make_shared<ItemCollection>(s, g, QStringLiteral("lonmark-objects"), deviceId, where, 4,
                    [s, g, deviceId, path, where](const Variant &key) -> ObjectRef {
                        std::optional<ObjectRow> found;
                        for (const ObjectRow &o : s->model().deviceObjects(deviceId)) {
                            // A string key is compared with the name; any other key counts from
                            // one, so 1 finds the row whose index is 0. The first match ends the
                            // search.
                            if (key.isString() ? o.name == key.toString() : o.index + 1 == key.toInt32()) {
                                found = o;
                                break;
                            }
                        }
                        // noItem has to leave by raising, as found is dereferenced next.
                        if (!found)
                            noItem(where, key);
                        return s->handOut(ObjectKey(ObjectKey::LonMarkObject, found->id, g),
                                          [&] { return std::make_shared<LonMarkObject>(s, g, *found, deviceId, path + '/' + found->name); });
                    },
                    [s, deviceId] { return int32_t(s->model().deviceObjects(deviceId).size()); });
            });
        });
        holder->addNamedMethod(QStringLiteral("DownloadConfigProperties"), [s, deviceId, path](Args &a) {
            int16_t how = a.empty() ? int16_t(0) : a[0].toInt16();
            s->model().journal(QStringLiteral("download"), path, QString::number(how));
            return Variant();
        });
        return Variant(holder);
    });
    prop(12, QStringLiteral("ProgramId"), [programId](Args &) { return Variant(programId()); });
    prop(16, QStringLiteral("DeviceTemplate"), [this](Args &) -> Variant {
        DeviceRow d = model().device(m_id);
        TemplateRow t = model().templateRow(d.templateId);
        return Variant(std::make_shared<TemplateObject>(session(), guard(), t.id, t.systemId, t.name));
    });
    // The check comes first, so a call to an unreachable device leaves no journal entry; _Call39
    // writes its entry without checking.
    method(38, QStringLiteral("_Call38"), [this](Args &a) {
        requireReachable(model(), m_id, label());
        model().journal(QStringLiteral("call-38"), label(), a.empty() ? QString() : a[0].toString());
        return Variant();
    });
    method(39, QStringLiteral("_Call39"), [this](Args &a) {
        model().journal(QStringLiteral("call-39"), label(), a.empty() ? QString() : a[0].toString());
        return Variant();
    });
    // Unlike _State7, this reading raises DeviceUnreachable when the device cannot be reached.
    namedProp(QStringLiteral("State"), [this](Args &) {
        requireReachable(model(), m_id, label());
        return Variant(int16_t(model().device(m_id).state));
    });
}

namespace {
// What tells a LonMark object's CP collection from its NV collection; the rest of the two is one.
template <typename Row>
struct ItemsOfObject {
    const char *kind; // the collection's kind, as faults and the observation log name it
    const char *what; // "CP" or "NV", in the text of an item not found
    ObjectKey::Kind collectionKey, itemKey;
    std::vector<Row> (NetworkModel::*rows)(int64_t objectId);
    std::optional<Row> (NetworkModel::*byIndex)(int64_t objectId, int index);
};

const ItemsOfObject<CpRow> kCpItems{"cps", "CP", ObjectKey::Cps, ObjectKey::Cp, &NetworkModel::cps, &NetworkModel::cpByIndex};
const ItemsOfObject<NvRow> kNvItems{"nvs", "NV", ObjectKey::Nvs, ObjectKey::Nv, &NetworkModel::nvs, &NetworkModel::nvByIndex};

// A LonMark object's CPs or NVs as a collection, handed out once per session. An item asked for
// by name is looked for among the object's rows; one asked for by index takes one look-up, as a
// walk over the items asks for every index in turn. make(row, path) makes an item's object; the
// collection keeps it and may outlive the LonMark object, so it holds what it needs by value.
template <typename Row, typename Make>
std::shared_ptr<ItemCollection> objectItems(const std::shared_ptr<Session> &s, Guard g, const ItemsOfObject<Row> &of,
                                            int64_t objectId, const QString &path, Make make)
{
    return s->handOut(ObjectKey(of.collectionKey, objectId, g), [&] {
        QString where = QStringLiteral("The %1 collection of '%2'").arg(QLatin1String(of.what), path);
        return std::make_shared<ItemCollection>(s, g, QLatin1String(of.kind), objectId, where, 4,
            [s, g, of, objectId, path, where, make](const Variant &key) -> ObjectRef {
                std::optional<Row> row;
                if (key.isString()) {
                    // The loop does not stop at a match, so of rows with the same name the last
                    // one is taken.
                    for (const Row &r : (s->model().*of.rows)(objectId))
                        if (r.name == key.toString())
                            row = r;
                } else {
                    row = (s->model().*of.byIndex)(objectId, key.toInt32());
                }
                if (!row)
                    noItem(where, key);
                // The key uses the row id, so asking by name and by index leads to the same
                // object.
                return s->handOut(ObjectKey(of.itemKey, row->id, g), [&] { return make(*row, path + '/' + row->name); });
            },
            [s, of, objectId] { return int32_t((s->model().*of.rows)(objectId).size()); });
    });
}
} // namespace

// Name and index are copied from the row here, so later changes in the model do not show, unlike a
// device's name, which is read each time.
LonMarkObject::LonMarkObject(std::shared_ptr<Session> s, Guard g, const ObjectRow &row, int64_t deviceId, QString path)
    : LnsObject(s, g, QStringLiteral("lonmark-object"), row.id, path)
{
    m_typeName = QStringLiteral("LonMarkObject");
    int64_t objectId = row.id;
    prop(2, QStringLiteral("Name"), [name = row.name](Args &) { return Variant(name); });
    prop(22, QStringLiteral("Index"), [index = row.index](Args &) { return Variant(int32_t(index)); });
    prop(10, QStringLiteral("ConfigProperties"), [this, s, g, objectId, deviceId, path](Args &) -> Variant {
        // The first read stores the collection and later reads return it directly, without asking
        // the session again.
        if (!m_cps)
            m_cps = objectItems(s, g, kCpItems, objectId, path, [s, g, deviceId](const CpRow &row, const QString &itemPath) {
                return std::make_shared<CpObject>(s, g, row.id, deviceId, itemPath);
            });
        return Variant(m_cps);
    });
    prop(11, QStringLiteral("NetworkVariables"), [this, s, g, objectId, deviceId, path](Args &) -> Variant {
        if (!m_nvs)
            m_nvs = objectItems(s, g, kNvItems, objectId, path, [s, g, deviceId](const NvRow &row, const QString &itemPath) {
                return NvObject::create(s, g, row.id, deviceId, itemPath);
            });
        return Variant(m_nvs);
    });
}

} // namespace qor::lns
