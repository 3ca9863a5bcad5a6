// Opening and closing the LNS session chain.
#include "M_LcaSupport.h"
#include "SessionState.h"

#include "SkippingFailures.h"

#include <optional>

namespace qor::framework {

namespace {
// Member ids of the object server.
constexpr DispId kServerNetworks = 1, kServerFlag = 5, kServerInterfaces = 6, kServerIsOpen = 8, kServerRemote = 9,
                 kServerInterface = 10, kServerAccessKind = 11, kServerClose = 12, kServerOpen = 13;
constexpr DispId kInterfacesItem = 3, kNetworksItem = 5;
constexpr DispId kNetworkSystems = 1, kNetworkIsOpen = 8, kNetworkClose = 15, kNetworkOpen = 16;
constexpr DispId kSystemsItem = 4;
// Member numbers belong to one kind of object: 8 is the open flag of a server or a network, but a
// sub-object of a system, whose open flag is 39.
constexpr DispId kSystemSubObject = 8, kSystemSubsystems = 9, kSystemIsOpen = 39, kSystemOpen = 55, kSystemClose = 56;
constexpr DispId kSubObjectReference = 9;
constexpr DispId kSubsystemsItem = 6, kSubsystemDevices = 2;

// The access kinds of remote access.
constexpr int16_t kAccessInternet = 16, kAccessOther = 32;

// The caller passes the member number because it differs between collections: 3 for interfaces, 5
// for networks, 4 for systems, 6 for subsystems. The key may be a name or a position.
ObjectRef itemOf(const ObjectRef &collection, DispId member, const Variant &key)
{
    Args a{key};
    return object(collection).get(member, a).toObject();
}

bool reads(const ObjectRef &obj, DispId member) { return object(obj).get(member).toBool().isTrue(); }

// Closes and releases what LcaOpenNetwork had opened when it cannot finish; best-effort, since
// the open already failed and nothing may stay half open.
void abandonNetwork(M_PlugInState &s)
{
    skippingFailures([&](auto &f) {
        // Works from the inside out, the system before its network. Each close is a step of its
        // own, so a refused system close does not keep the network from being closed. The server
        // and gNetworks stay as they are, so another network can still be tried.
        if (s.gSystem) {
            s.gSubsystems = nullptr;
            f.step([&] {
                if (reads(s.gSystem, kSystemIsOpen))
                    s.gSystem->call(kSystemClose);
            });
        }
        s.gSystem = nullptr;
        s.gSystems = nullptr;
        if (s.gNetwork)
            f.step([&] {
                if (reads(s.gNetwork, kNetworkIsOpen))
                    s.gNetwork->call(kNetworkClose);
            });
        s.gNetwork = nullptr;
    });
}
} // namespace

// The result is VbTrue whatever became of the steps, since failures are passed over;
// LcaOpenNetwork tests gNetworks instead of relying on it.
VbBool LcaOpenServer(VbBool Remote)
{
    M_PlugInState &s = plugIn();
    skippingFailures([&](auto &f) {
        // A server that is already open is closed first, so that the settings below are put before
        // a fresh open.
        f.step([&] {
            if (reads(s.gObjectServer, kServerIsOpen))
                s.gObjectServer->call(kServerClose);
        });
        f.step([&] { object(s.gObjectServer).put(kServerFlag, Variant(false)); });
        if (Remote.isTrue()) {
            f.step([&] { object(s.gObjectServer).put(kServerRemote, Variant(true)); });
            f.step([&] {
                // Only the exact name selects the internet access kind.
                bool internet = s.gNetworkInterfaceName == QStringLiteral("Internet");
                object(s.gObjectServer).put(kServerAccessKind, Variant(internet ? kAccessInternet : kAccessOther));
            });
            f.step([&] { object(s.gObjectServer).call(kServerOpen); });
            // The interface is looked up by name only after the open, whereas the remote flag and
            // the access kind are put before it. Keep this order when adding settings.
            f.step([&] {
                ObjectRef interfaces = object(s.gObjectServer).get(kServerInterfaces).toObject();
                s.gObjectServer->putRef(kServerInterface, itemOf(interfaces, kInterfacesItem, Variant(s.gNetworkInterfaceName)));
            });
        } else {
            f.step([&] { object(s.gObjectServer).call(kServerOpen); });
        }
        f.step([&] { s.gNetworks = object(s.gObjectServer).get(kServerNetworks).toObject(); });
    });
    return VbTrue;
}

// Walks from gNetworks down to gSubsystems, opening the network and then its system, and leaves
// each object in the session state. Any VbError on the way undoes the partial open through
// abandonNetwork and becomes VbFalse; other exceptions pass to the caller.
VbBool LcaOpenNetwork(const QString &NetworkName)
{
    M_PlugInState &s = plugIn();
    if (!s.gNetworks)
        return VbFalse;
    try {
        s.gNetwork = itemOf(s.gNetworks, kNetworksItem, Variant(NetworkName));
        s.gNetwork->call(kNetworkOpen);
        s.gSystems = object(s.gNetwork).get(kNetworkSystems).toObject();
        // The system is picked by position, the first in the network's collection, not by a name.
        s.gSystem = itemOf(s.gSystems, kSystemsItem, Variant(int16_t(1)));
        // Fetched before the system is opened, because the retry below needs it when that open is
        // refused. In a remote session it stays null.
        ObjectRef subObject;
        if (!s.gRemote.isTrue())
            subObject = object(s.gSystem).get(kSystemSubObject).toObject();
        // The result turns true only once the call has returned, so a refused open does not leave
        // through the outer catch but leads to the retry.
        bool opened = skippingFailures<bool>([&](auto &f) {
            f.step([&] {
                s.gSystem->call(kSystemOpen);
                f.result = true;
            });
        });
        if (!opened) {
            // A stale reference can keep the system from opening: clear it and try once more.
            skippingFailures([&](auto &f) { f.step([&] { object(subObject).putRef(kSubObjectReference, nullptr); }); });
            // Outside skippingFailures on purpose: a second refusal must reach the catch below and
            // end as VbFalse.
            s.gSystem->call(kSystemOpen);
        }
        s.gSubsystems = object(s.gSystem).get(kSystemSubsystems).toObject();
        return VbTrue;
    } catch (const VbError &) {
        abandonNetwork(s);
        return VbFalse;
    }
}

// On a failed lookup both outputs are cleared, so a device collection never stays paired with a
// subsystem that was not found. With no Subsystems the function returns before touching either
// output.
VbBool LcaFindSubsystem(ObjectRef &Subsystems, const QString &Name, ObjectRef &Subsystem, ObjectRef &AppDevices)
{
    if (!Subsystems)
        return VbFalse;
    try {
        Subsystem = itemOf(Subsystems, kSubsystemsItem, Variant(Name));
        AppDevices = object(Subsystem).get(kSubsystemDevices).toObject();
        return VbTrue;
    } catch (const VbError &) {
        Subsystem = nullptr;
        AppDevices = nullptr;
        return VbFalse;
    }
}

// Closes system, network and server in that order and clears the caller's references as it goes,
// all taken by reference. Server itself is closed but not cleared; EndApp drops it afterwards.
// Without a Server nothing is touched.
void LcaCloseServer(ObjectRef &Server, ObjectRef &Networks, ObjectRef &Network, ObjectRef &Systems, ObjectRef &System,
                    ObjectRef &Subsystems, ObjectRef &Subsystem, ObjectRef &AppDevices, ObjectRef &AppDevice,
                    ObjectRef &LonMarkObjects, ObjectRef &LonMarkObject)
{
    if (!Server)
        return;
    // Every close is tried, also after one was refused: a refused system close must not leave the
    // network and the server open. The first failure goes to the caller once all have run.
    std::optional<VbError> failure;
    // Only a VbError is held back; any other exception leaves at once and skips the remaining
    // closes.
    auto attempt = [&](auto &&close) {
        try {
            close();
        } catch (const VbError &e) {
            if (!failure)
                failure = e;
        }
    };
    if (System) {
        // Everything reached through the system is let go, innermost first, before the system is
        // closed.
        LonMarkObject = nullptr;
        LonMarkObjects = nullptr;
        AppDevice = nullptr;
        AppDevices = nullptr;
        Subsystem = nullptr;
        Subsystems = nullptr;
        attempt([&] {
            if (reads(System, kSystemIsOpen))
                System->call(kSystemClose);
        });
    }
    // Cleared even when the close was refused, so a failed close leaves no reference behind to be
    // used later.
    System = nullptr;
    Systems = nullptr;
    attempt([&] {
        if (Network && reads(Network, kNetworkIsOpen))
            Network->call(kNetworkClose);
    });
    Network = nullptr;
    Networks = nullptr;
    attempt([&] {
        if (Server->get(QStringLiteral("IsOpen")).toBool().isTrue())
            Server->call(QStringLiteral("Close"));
    });
    // Thrown last, with the references already cleared. If the system and the server both refuse,
    // the caller sees the system's error.
    if (failure)
        throw *failure;
}

// Passes the session's own fields, so the clearing in LcaCloseServer empties the session state
// itself; a held-back failure passes through to the caller.
void LcaCloseSessionChain()
{
    M_PlugInState &s = plugIn();
    LcaCloseServer(s.gObjectServer, s.gNetworks, s.gNetwork, s.gSystems, s.gSystem, s.gSubsystems, s.gSubsystem,
                   s.gAppDevices, s.gAppDevice, s.gLonMarkObjects, s.gLonMarkObject);
}

} // namespace qor::framework
