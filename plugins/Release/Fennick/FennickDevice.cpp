/*
 * Connects the main dialog's hooks to the node's bindings and mirror record; the emergency flag
 * set while binding decides whether there is monitoring to stop.
 */
#include "FennickDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "CpAccess.h"
#include "SessionState.h"

namespace fennick {

void FennickDevice::StopMonitoring()
{
    // Only the emergency variant monitors anything.
    if (node().gEmergencyStateFound.isTrue())
        qor::framework::DeactivateBoundUpdate(qor::framework::plugIn().gMonitoredNv);
}

void FennickDevice::ReleaseCps() { releaseCps(); }

void FennickDevice::recordFields(qor::framework::RecordVisitor &visitor) { CpMirrorVar().fields(visitor); }

} // namespace fennick
