#pragma once
#include <functional>

// The procedures each plug-in's device code supplies to the framework. Installed by the program
// at start-up next to its settings; a hook that is not set does nothing.
namespace qor::framework {

struct DeviceHooks {
    // Releases the CP objects the device code bound for the session, before the LNS chain closes.
    std::function<void()> ReleaseCps;
};

void installDeviceHooks(DeviceHooks hooks);
const DeviceHooks &deviceHooks();

} // namespace qor::framework
