/*
 * Hands the framework's calls for releasing, recording and monitoring to this program's CP
 * handles, mirror record and occupancy network variable.
 */
#include "HemlarDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "CpAccess.h"
#include "SessionState.h"

namespace hemlar {

void HemlarDevice::ReleaseCps() { releaseCps(); }

void HemlarDevice::recordFields(qor::framework::RecordVisitor &visitor) { CpMirrorVar().fields(visitor); }

void HemlarDevice::StopMonitoring() { qor::framework::DeactivateBoundUpdate(qor::framework::plugIn().gMonitoredNv, true); }

} // namespace hemlar
