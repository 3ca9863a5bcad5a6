#include "DeviceHooks.h"

#include "automation/VbError.h"

namespace qor::framework {

namespace {
std::shared_ptr<DeviceHooks> &installed()
{
    static std::shared_ptr<DeviceHooks> hooks;
    return hooks;
}
} // namespace

void installDeviceHooks(std::shared_ptr<DeviceHooks> hooks) { installed() = std::move(hooks); }

DeviceHooks &deviceHooks()
{
    if (!installed())
        raiseError(ErrNo::ObjectNotSet, {}, QStringLiteral("The plug-in's device hooks were not installed."));
    return *installed();
}

MainDialogValues &mainDialogValues()
{
    static MainDialogValues values;
    return values;
}

} // namespace qor::framework
