#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <vector>

namespace qor::outproc {

// The automation types that cross the bus, and their D-Bus types: Long = "i", Integer = "n",
// String = "s", Boolean = "n" holding an automation Boolean (-1 true, 0 false).
enum class ValueType { Long, Integer, String, Boolean };

const char *dbusSignature(ValueType t);
const char *automationTypeName(ValueType t); // "Long", "Integer", "String", "Boolean"

struct PropertyDef {
    QString name;
    ValueType type;
    DispId dispId;
    QString letParameter; // the let's parameter name, shown by introspection
};

struct ParameterDef {
    QString name;
    ValueType type;
};

struct MethodDef {
    QString name;
    DispId dispId;
    std::vector<ParameterDef> parameters;
};

// An automation interface: its name ("_Application") and its members in interface order.
struct InterfaceDef {
    QString name;
    std::vector<PropertyDef> properties;
    std::vector<MethodDef> methods;

    const PropertyDef *property(const QString &name) const; // exact name; nullptr when unknown
    const MethodDef *method(const QString &name) const;
};

// The plug-in programs' class Application: its default interface _Application with the fourteen
// properties and SendCommand(CommandId, ClassId, ObjectName), in interface order.
const InterfaceDef &applicationInterface();

// Dispatch ids and names of Application that hosts and programs use.
namespace ApplicationMember {
inline constexpr DispId SendCommand = 0x6003000E;
}

// How a class identity ("VarnelArvold.Application") maps onto the bus:
//   bus name        the class identity itself
//   class object    /Application              (interface qor.Automation.ClassFactory)
//   objects         /Application/1, /2, ...   (interfaces VarnelArvold._Application and
//                                              qor.Automation.Object)
struct BusNames {
    QString busName;       // "VarnelArvold.Application"
    QString classPath;     // "/Application"
    QString interfaceName; // "VarnelArvold._Application"
};

// True for a valid D-Bus well-known bus name (at least two elements, no leading digit, no ':').
bool isValidClassIdentity(const QString &classId);
// The names of a class on the bus; raises 5 for an identity that is not a valid bus name.
BusNames busNamesOf(const QString &classId, const InterfaceDef &iface = applicationInterface());

inline constexpr char ClassFactoryInterface[] = "qor.Automation.ClassFactory";
inline constexpr char ObjectInterface[] = "qor.Automation.Object";

} // namespace qor::outproc
