#pragma once
#include "automation/Variant.h"
#include "outproc/ClassInterface.h"

#include <QVariant>

namespace qor::outproc {

// A value received from the bus as an automation Variant: integers of every width, Booleans,
// doubles and strings (a D-Bus variant is unwrapped). Anything else raises 13.
Variant fromDBus(const QVariant &value);

// A Variant coerced to an automation type with the platform's rules (6 on overflow, 13 on a
// mismatch), then written as that type's D-Bus value.
QVariant toDBus(const Variant &value, ValueType type);
Variant coerce(const Variant &value, ValueType type);

// A Variant sent as it is typed: Integer "n", Long "i", Boolean "b"... for calls whose target
// coerces (the host side does not know every member's type).
QVariant toDBusNatural(const Variant &value);

} // namespace qor::outproc
