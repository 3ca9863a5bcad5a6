/*
 * Ties the light controller to the shared CP set flows by giving them its lamp options, its
 * transfers and its record fields.
 */
#include "ArvoldDevice.h"

#include "CpSet.h"
#include "ValueBoxes.h"

#include "ParameterRecord.h"

namespace arvold {

// Designated initialisers must follow the order in which the struct declares its members.
ArvoldDevice::ArvoldDevice()
    : CpSetLightController({.lampNvItem = kLampNvItem,
                            .lampTag = kLampTag,
                            .setsDeviceMode = true,
                            .lampStateBox = kLampStateBox,
                            .lampLevelBox = kLampLevelBox,
                            .unreadableLampShowsOff = true})
{
}

qor::framework::CpSet ArvoldDevice::cpSet() { return cpSetTransfer(); }

void ArvoldDevice::recordFields(qor::framework::RecordVisitor &visitor) { visitor.field(CpMirrorVar().values); }

} // namespace arvold
