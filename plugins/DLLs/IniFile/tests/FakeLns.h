#pragma once
#include "automation/Dispatch.h"

#include <map>
#include <memory>

// A small late-bound stand-in for the LNS objects the INI reader uses: device templates, devices
// with their interface, LonMark objects, and the two collections that find their items by name.
namespace inifil_test {

using namespace qor;

inline std::shared_ptr<ScriptObject> makeTemplate(const QString &programId)
{
    auto t = std::make_shared<ScriptObject>(QStringLiteral("DeviceTemplate"));
    t->defineProperty(12, "ProgramId", Variant(programId));
    return t;
}

inline std::shared_ptr<ScriptObject> makeLonMarkObject(int32_t index)
{
    auto o = std::make_shared<ScriptObject>(QStringLiteral("LonMarkObject"));
    o->defineProperty(22, "Index", Variant(index));
    return o;
}

// A collection whose item member finds an item by name; an unknown name raises an LNS error.
class NamedCollection : public ScriptObject {
public:
    NamedCollection(DispId itemMember, std::map<QString, ObjectRef> items) : m_items(std::move(items))
    {
        defineProperty(1, "Count", Variant(int32_t(m_items.size())));
        defineMethod(itemMember, "Item", [this](Args &a) {
            auto it = m_items.find(a.at(0).toString());
            if (it == m_items.end())
                raiseError(int32_t(0x80040000 | 4045), "LNS", "Object not found");
            return Variant(it->second);
        });
    }

private:
    std::map<QString, ObjectRef> m_items;
};

inline std::shared_ptr<ScriptObject> makeDevice(const ObjectRef &deviceTemplate, std::map<QString, ObjectRef> lonMarkObjects)
{
    auto lmos = std::make_shared<NamedCollection>(4, std::move(lonMarkObjects));
    auto deviceInterface = std::make_shared<ScriptObject>(QStringLiteral("Interface"));
    deviceInterface->defineProperty(30, "LonMarkObjects", Variant(ObjectRef(lmos)));
    auto device = std::make_shared<ScriptObject>(QStringLiteral("AppDevice"));
    device->defineProperty(9, "Interface", Variant(ObjectRef(deviceInterface)));
    device->defineProperty(16, "DeviceTemplate", Variant(deviceTemplate));
    return device;
}

inline ObjectRef makeDevices(std::map<QString, ObjectRef> devices)
{
    return std::make_shared<NamedCollection>(8, std::move(devices));
}

} // namespace inifil_test
