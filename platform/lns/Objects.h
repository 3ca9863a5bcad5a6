#pragma once
#include "lns/RawFormat.h"
#include "lns/Session.h"

// The objects of the stand-in's object model below the object server. Each class fills its member
// table in its constructor; the member numbers are those the plug-ins and libraries call.
namespace qor::lns {

class ItemCollection;

class NetworkObject : public LnsObject {
public:
    NetworkObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString name);
private:
    int64_t m_id;
    QString m_name;
};

class SystemObject : public LnsObject {
public:
    SystemObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString label);
private:
    int64_t m_id;
    QString m_journalName;
    int16_t m_mode = 0;
};

class SubsystemObject : public LnsObject {
public:
    SubsystemObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString path);
};

class DeviceObject : public LnsObject {
public:
    DeviceObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString label);
private:
    int64_t m_id;
};

class LonMarkObject : public LnsObject {
public:
    LonMarkObject(std::shared_ptr<Session> s, Guard g, const ObjectRow &row, int64_t deviceId, QString path);

private:
    // Its CP and NV collections, kept once asked for: a walk over the CPs asks for the collection
    // once for every CP.
    std::shared_ptr<ItemCollection> m_cps, m_nvs;
};

// The device must be reachable for what reads or writes the device itself.
void requireReachable(NetworkModel &model, int64_t deviceId, const QString &what);

class CpObject : public LnsObject {
public:
    CpObject(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t deviceId, QString path);
private:
    QString m_path;
    QByteArray readDevice();
    void writeDevice(const QByteArray &raw);
    int elementIndex(const Variant &v, const CpRow &row);
    int64_t m_id;
    int64_t m_deviceId;
    QString m_format;
};

class NvObject : public LnsObject {
public:
    static std::shared_ptr<NvObject> create(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t deviceId, QString path);
    NvObject(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t deviceId, QString path);
    int64_t nvId() const { return m_id; }
    int16_t tag() const { return m_tag; }
    QString render(const QByteArray &raw) const { return formatValue(raw, formatOf(m_format)); }
private:
    int64_t m_id;
    QString m_format;
    int16_t m_tag = 0;
    int64_t m_deviceId;
    QString m_path;
    std::weak_ptr<NvObject> m_self;
    std::map<int, Variant> m_flags; // members 31, 41, 42 as last put
};

class TemplateCollection : public LnsObject {
public:
    TemplateCollection(std::shared_ptr<Session> s, Guard g, int64_t systemId);
private:
    ObjectRef templateObject(const TemplateRow &t);
    int64_t m_systemId;
};

class TemplateObject : public LnsObject {
public:
    TemplateObject(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t systemId, QString name);
private:
    int64_t m_id;
    int64_t m_systemId;
};

class ComponentAppObject : public LnsObject {
public:
    ComponentAppObject(std::shared_ptr<Session> s, Guard g, int64_t id, QString label);
};

class TemplateLonMarkObject : public LnsObject {
public:
    TemplateLonMarkObject(std::shared_ptr<Session> s, Guard g, const ObjectRow &row, QString label);
};

// A collection whose items are looked up by name (a string) or by number from 1 (any number),
// through member `itemId`, the alias "Item" and the default member.
class ItemCollection : public LnsObject {
public:
    using Lookup = std::function<ObjectRef(const Variant &key)>;
    ItemCollection(std::shared_ptr<Session> s, Guard g, QString kind, int64_t id, QString label, DispId itemId,
                   Lookup lookup, std::function<int32_t()> count = {});
};

// An object that only carries members reached by name (the system's template holder, a device's
// interface object, a template's interface object).
class HolderObject : public LnsObject {
public:
    HolderObject(std::shared_ptr<Session> s, Guard g, QString kind, int64_t id, QString label)
        : LnsObject(std::move(s), g, std::move(kind), id, std::move(label)) {}
    void addNamed(const QString &name, Getter get) { namedProp(name, std::move(get)); }
    void addNamedMethod(const QString &name, Method fn) { namedMethod(name, std::move(fn)); }
};

// Raises the item-not-found error for `key` in `where`.
[[noreturn]] void noItem(const QString &where, const Variant &key);

} // namespace qor::lns
