#pragma once
#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>

// The LNS session helpers: opening and closing the chain of LNS objects a session works on,
// splitting the object name the host sends, reading an object's state. None of them records a
// trace text. Object arguments are in/out references; nullptr is "none".
namespace qor::framework {

// Opens gObjectServer, locally or remotely through the interface named gNetworkInterfaceName, and
// sets gNetworks. Every failure is passed over: a server that cannot be opened shows up when the
// network cannot be opened. Always true.
VbBool LcaOpenServer(VbBool Remote);

// Opens the named network and its first system; sets gNetwork, gSystems, gSystem, gSubsystems.
// False (with those four closed and released) when anything fails.
VbBool LcaOpenNetwork(const QString &NetworkName);

// Subsystem = item Name of Subsystems, AppDevices = its devices. False with both none when the
// subsystem cannot be had; false with both untouched when Subsystems is none.
VbBool LcaFindSubsystem(ObjectRef &Subsystems, const QString &Name, ObjectRef &Subsystem, ObjectRef &AppDevices);

// Releases the chain in the reverse order of opening and closes what is open; the server
// reference itself stays. Nothing happens when Server is none. Each close is tried even when an
// earlier one failed; the first failure then goes to the caller.
void LcaCloseServer(ObjectRef &Server, ObjectRef &Networks, ObjectRef &Network, ObjectRef &Systems, ObjectRef &System,
                    ObjectRef &Subsystems, ObjectRef &Subsystem, ObjectRef &AppDevices, ObjectRef &AppDevice,
                    ObjectRef &LonMarkObjects, ObjectRef &LonMarkObject);
// LcaCloseServer with the session's own chain.
void LcaCloseSessionChain();

// Splits "network/system/subsystem/device/object[/ignored]", each part without its prefix up to
// the first ":". The result is the number of the last non-empty name (0 to 5). A seventh part
// raises 9 and sets no out-argument.
int16_t LcaSplitObjectName(const QString &ObjectName, QString &Network, QString &System, QString &Subsystem,
                           QString &Device, QString &LonMarkObject);

// The text after the first ":"; the whole text when it has none.
QString LcaStripPrefix(const QString &Text);

// The object's State property (by name); -1 when it cannot be read.
int16_t LcaGetState(const ObjectRef &Obj);

} // namespace qor::framework
