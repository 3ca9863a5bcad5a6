/*
 * Forwards releasing the CPs and visiting the record to the program's shared state.
 */
#include "BelrixDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

namespace belrix {

void BelrixDevice::ReleaseCps() { releaseCps(); }

void BelrixDevice::recordFields(qor::framework::RecordVisitor &visitor) { CpMirrorVar().fields(visitor); }

} // namespace belrix
