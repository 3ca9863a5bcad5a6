#include "lns/LnsError.h"
#include "lns/Objects.h"

namespace qor::lns {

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
    auto programId = [this] { return model().templateRow(model().device(m_id).templateId).programId; };
    prop(1, QStringLiteral("Name"), [this](Args &) { return Variant(model().device(m_id).name); });
    prop(7, QStringLiteral("_State7"), [this](Args &) { return Variant(int16_t(model().device(m_id).state)); },
         [this](Args &, const Variant &v) {
             int16_t state = v.toInt16();
             requireReachable(model(), m_id, label());
             model().setDeviceState(m_id, state, label());
         });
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
                            if (key.isString() ? o.name == key.toString() : o.index + 1 == key.toInt32()) {
                                found = o;
                                break;
                            }
                        }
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
    method(38, QStringLiteral("_Call38"), [this](Args &a) {
        requireReachable(model(), m_id, label());
        model().journal(QStringLiteral("call-38"), label(), a.empty() ? QString() : a[0].toString());
        return Variant();
    });
    method(39, QStringLiteral("_Call39"), [this](Args &a) {
        model().journal(QStringLiteral("call-39"), label(), a.empty() ? QString() : a[0].toString());
        return Variant();
    });
    namedProp(QStringLiteral("State"), [this](Args &) {
        requireReachable(model(), m_id, label());
        return Variant(int16_t(model().device(m_id).state));
    });
}

LonMarkObject::LonMarkObject(std::shared_ptr<Session> s, Guard g, const ObjectRow &row, int64_t deviceId, QString path)
    : LnsObject(s, g, QStringLiteral("lonmark-object"), row.id, path)
{
    m_typeName = QStringLiteral("LonMarkObject");
    int64_t objectId = row.id;
    prop(2, QStringLiteral("Name"), [name = row.name](Args &) { return Variant(name); });
    prop(22, QStringLiteral("Index"), [index = row.index](Args &) { return Variant(int32_t(index)); });
    prop(10, QStringLiteral("ConfigProperties"), [this, s, g, objectId, deviceId, path](Args &) -> Variant {
        if (m_cps)
            return Variant(m_cps);
        m_cps = s->handOut(ObjectKey(ObjectKey::Cps, objectId, g), [&] {
            QString where = QStringLiteral("The CP collection of '%1'").arg(path);
            return std::make_shared<ItemCollection>(s, g, QStringLiteral("cps"), objectId, where, 4,
                [s, g, objectId, deviceId, path, where](const Variant &key) -> ObjectRef {
                    std::optional<CpRow> row;
                    if (key.isString()) {
                        for (const CpRow &c : s->model().cps(objectId))
                            if (c.name == key.toString())
                                row = c;
                    } else {
                        row = s->model().cpByIndex(objectId, key.toInt32());
                    }
                    if (!row)
                        noItem(where, key);
                    return s->handOut(ObjectKey(ObjectKey::Cp, row->id, g),
                                      [&] { return std::make_shared<CpObject>(s, g, row->id, deviceId, path + '/' + row->name); });
                },
                [s, objectId] { return int32_t(s->model().cps(objectId).size()); });
        });
        return Variant(m_cps);
    });
    prop(11, QStringLiteral("NetworkVariables"), [this, s, g, objectId, deviceId, path](Args &) -> Variant {
        if (m_nvs)
            return Variant(m_nvs);
        m_nvs = s->handOut(ObjectKey(ObjectKey::Nvs, objectId, g), [&] {
            QString where = QStringLiteral("The NV collection of '%1'").arg(path);
            return std::make_shared<ItemCollection>(s, g, QStringLiteral("nvs"), objectId, where, 4,
                [s, g, objectId, deviceId, path, where](const Variant &key) -> ObjectRef {
                    std::optional<NvRow> row;
                    if (key.isString()) {
                        for (const NvRow &n : s->model().nvs(objectId))
                            if (n.name == key.toString())
                                row = n;
                    } else {
                        row = s->model().nvByIndex(objectId, key.toInt32());
                    }
                    if (!row)
                        noItem(where, key);
                    return s->handOut(ObjectKey(ObjectKey::Nv, row->id, g),
                                      [&] { return NvObject::create(s, g, row->id, deviceId, path + '/' + row->name); });
                },
                [s, objectId] { return int32_t(s->model().nvs(objectId).size()); });
        });
        return Variant(m_nvs);
    });
}

} // namespace qor::lns
