#include "CpTransfer.h"

#include "CpSet.h"

namespace arvold {

using namespace qor::framework;

void FetchCPs() { FetchCpSet(cpSetTransfer()); }

QStringList ReadSettings() { return ReadCpSet(cpSetTransfer()); }

QStringList WriteSettings() { return WriteCpSet(cpSetTransfer()); }

QStringList cpsNotHolding(const CpMirrorRecord &sent, const CpMirrorRecord &readBack, const QStringList &failedWrites)
{
    return qor::framework::cpsNotHolding(cpSetTransfer(), sent.values, readBack.values, failedWrites);
}

} // namespace arvold
