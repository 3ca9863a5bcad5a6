/*
 * Hands dialog hooks on to the CP transfer procedures and the shared mirror record.
 */
#include "GorvathDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

namespace gorvath {

// Without the namespace qualifier this member would call itself without end.
qor::VbBool GorvathDevice::CheckValues() { return gorvath::CheckValues(); }

void GorvathDevice::StopMonitoring() { StopButtonMonitoring(); }

void GorvathDevice::ReleaseCps() { releaseCps(); }

void GorvathDevice::recordFields(qor::framework::RecordVisitor &visitor) { CpMirrorVar().fields(visitor); }

} // namespace gorvath
