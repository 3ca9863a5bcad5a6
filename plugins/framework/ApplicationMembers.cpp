// Application's members by dispatch id and name, as the host reaches them.
#include "Application.h"

namespace qor::framework {

namespace {
// Has no general definition, so a property of a type without a specialisation below fails the
// build instead of being converted wrongly.
template <class T>
T valueAs(const Variant &v);
template <>
int32_t valueAs<int32_t>(const Variant &v) { return v.toInt32(); }
template <>
QString valueAs<QString>(const Variant &v) { return v.toString(); }
template <>
VbBool valueAs<VbBool>(const Variant &v) { return v.toBool(); }
} // namespace

// Runs in the constructor of each object, since the handlers hold this and serve that one object
// only.
void Application::describeMembers()
{
    // The type comes from the getter, because a let may take a reference: Name returns QString
    // while its let takes const QString &. decltype only looks at the call and does not make it.
    auto property = [this](DispId id, const char *name, auto get, auto let) {
        using T = decltype((this->*get)());
        // Read-only properties get a let handler as well; it leads to the overload that raises the
        // read-only error.
        addProperty(
            id, QString::fromLatin1(name), [this, get](Args &) { return Variant((this->*get)()); },
            [this, let](Args &, const Variant &v) { (this->*let)(valueAs<T>(v)); });
    };
    // Getter and let share one name, so the casts pick the overload; without them the auto
    // parameters could not be deduced. The ids count down in name order, from 0x6803000D for
    // Height to 0x68030000 for Width. Hosts may call by id, so an existing id must stay with its
    // property.
    property(0x6803000D, "Height", static_cast<int32_t (Application::*)()>(&Application::Height),
             static_cast<void (Application::*)(int32_t)>(&Application::Height));
    property(0x6803000C, "LcaVersion", static_cast<QString (Application::*)()>(&Application::LcaVersion),
             static_cast<void (Application::*)(const QString &)>(&Application::LcaVersion));
    property(0x6803000B, "Left", static_cast<int32_t (Application::*)()>(&Application::Left),
             static_cast<void (Application::*)(int32_t)>(&Application::Left));
    property(0x6803000A, "ManufacturerId", static_cast<QString (Application::*)()>(&Application::ManufacturerId),
             static_cast<void (Application::*)(const QString &)>(&Application::ManufacturerId));
    property(0x68030009, "ManufacturerName", static_cast<QString (Application::*)()>(&Application::ManufacturerName),
             static_cast<void (Application::*)(const QString &)>(&Application::ManufacturerName));
    property(0x68030008, "Minimized", static_cast<VbBool (Application::*)()>(&Application::Minimized),
             static_cast<void (Application::*)(VbBool)>(&Application::Minimized));
    property(0x68030007, "Name", static_cast<QString (Application::*)()>(&Application::Name),
             static_cast<void (Application::*)(const QString &)>(&Application::Name));
    property(0x68030006, "NetworkInterfaceName", static_cast<QString (Application::*)()>(&Application::NetworkInterfaceName),
             static_cast<void (Application::*)(const QString &)>(&Application::NetworkInterfaceName));
    property(0x68030005, "NetworkName", static_cast<QString (Application::*)()>(&Application::NetworkName),
             static_cast<void (Application::*)(const QString &)>(&Application::NetworkName));
    property(0x68030004, "Remote", static_cast<VbBool (Application::*)()>(&Application::Remote),
             static_cast<void (Application::*)(VbBool)>(&Application::Remote));
    property(0x68030003, "Top", static_cast<int32_t (Application::*)()>(&Application::Top),
             static_cast<void (Application::*)(int32_t)>(&Application::Top));
    property(0x68030002, "Version", static_cast<QString (Application::*)()>(&Application::Version),
             static_cast<void (Application::*)(const QString &)>(&Application::Version));
    property(0x68030001, "Visible", static_cast<VbBool (Application::*)()>(&Application::Visible),
             static_cast<void (Application::*)(VbBool)>(&Application::Visible));
    property(0x68030000, "Width", static_cast<int32_t (Application::*)()>(&Application::Width),
             static_cast<void (Application::*)(int32_t)>(&Application::Width));
    addMethod(0x6003000E, QStringLiteral("SendCommand"), [this](Args &a) {
        // 450 is Visual Basic's error for a wrong number of arguments. It is raised before
        // SendCommand runs, so such a call does not take the session.
        if (a.size() != 3)
            raiseError(450);
        // SendCommand takes its parameters by reference and needs variables of the exact types.
        // Converting first also means that a conversion that raises leaves the session free for
        // another command.
        int32_t commandId = a[0].toInt32();
        int16_t classId = a[1].toInt16();
        QString objectName = a[2].toString();
        SendCommand(commandId, classId, objectName);
        // SendCommand has no result, so the host gets an empty Variant.
        return Variant();
    });
}

} // namespace qor::framework
