#include "ArvoldDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "ParameterRecord.h"

namespace arvold {

void ArvoldDevice::FetchCPs() { arvold::FetchCPs(); }
void ArvoldDevice::CheckCp() { arvold::CheckCp(); }
void ArvoldDevice::ReadSettings() { arvold::ReadSettings(); }
void ArvoldDevice::WriteSettings() { arvold::WriteSettings(); }

void ArvoldDevice::recordFields(qor::framework::RecordVisitor &visitor) { visitor.field(CpMirrorVar().values); }

} // namespace arvold
