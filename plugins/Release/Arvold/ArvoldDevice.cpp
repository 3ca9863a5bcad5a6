#include "ArvoldDevice.h"

#include "CpSet.h"
#include "CpTransfer.h"
#include "ValueBoxes.h"

#include "ParameterRecord.h"

namespace arvold {

ArvoldDevice::ArvoldDevice()
    : LightControllerHooks({.lampNvItem = kLampNvItem,
                            .lampTag = kLampTag,
                            .setsDeviceMode = true,
                            .lampStateBox = kLampStateBox,
                            .lampLevelBox = kLampLevelBox,
                            .unreadableLampShowsOff = true})
{
}

void ArvoldDevice::FetchCPs() { arvold::FetchCPs(); }
QStringList ArvoldDevice::ReadSettings() { return arvold::ReadSettings(); }

qor::framework::CpWriteResults ArvoldDevice::WriteSettings()
{
    m_sent = CpMirrorVar();
    return arvold::WriteSettings();
}

QStringList ArvoldDevice::cpsNotHolding(const qor::framework::CpWriteResults &written)
{
    return arvold::cpsNotHolding(m_sent, CpMirrorVar(), written);
}

void ArvoldDevice::ReleaseCps() { releaseCps(); }

void ArvoldDevice::recordFields(qor::framework::RecordVisitor &visitor) { visitor.field(CpMirrorVar().values); }

} // namespace arvold
