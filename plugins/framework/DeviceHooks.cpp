/*
 * Keeps the program's single set of device hooks: installDeviceHooks replaces the set whole, and
 * deviceHooks reads it.
 */
#include "DeviceHooks.h"

namespace qor::framework {

namespace {
DeviceHooks &installed()
{
    // Built on first use, so an install during static initialisation of another source finds it
    // ready.
    static DeviceHooks hooks;
    return hooks;
}
} // namespace

void installDeviceHooks(DeviceHooks hooks) { installed() = std::move(hooks); }
const DeviceHooks &deviceHooks() { return installed(); }

} // namespace qor::framework
