/*
 * Forwards three of the main dialog's hooks to this namespace's functions, adding the program's
 * one record for the visitor.
 */
#include "DumbrelDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

namespace dumbrel {

void DumbrelDevice::StopMonitoring() { stopMonitoring(); }

void DumbrelDevice::ReleaseCps() { releaseCps(); }

// Qualified because the plain name would find this method.
void DumbrelDevice::recordFields(qor::framework::RecordVisitor &visitor) { dumbrel::recordFields(CpMirrorVar(), visitor); }

} // namespace dumbrel
