#include "CordaneDevice.h"

#include "CpSet.h"
#include "ValueBoxes.h"

#include "ParameterRecord.h"

namespace cordane {

// The device's state of its lamp cannot always be read: an unreadable update keeps the texts shown.
CordaneDevice::CordaneDevice()
    : CpSetLightController({.lampNvItem = kLampNvItem,
                            .lampTag = kLampTag,
                            .setsDeviceMode = false,
                            .lampStateBox = kLampStateBox,
                            .lampLevelBox = kLampLevelBox,
                            .unreadableLampShowsOff = false})
{
}

qor::framework::CpSet CordaneDevice::cpSet() { return cpSetTransfer(); }

void CordaneDevice::recordFields(qor::framework::RecordVisitor &visitor) { visitor.field(CpMirrorVar().values); }

} // namespace cordane
