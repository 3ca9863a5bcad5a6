/*
 * Runs each device procedure on the set that cpSetTransfer builds, so binding, reading and writing
 * share one record; FetchCPs has to run before the others.
 */
#include "CpTransfer.h"

#include "CpSet.h"

namespace arvold {

using namespace qor::framework;

void FetchCPs() { FetchCpSet(cpSetTransfer()); }

QStringList ReadSettings() { return ReadCpSet(cpSetTransfer()); }

CpWriteResults WriteSettings() { return WriteCpSet(cpSetTransfer()); }

QStringList cpsNotHolding(const CpMirrorRecord &sent, const CpMirrorRecord &readBack, const CpWriteResults &written)
{
    return qor::framework::cpsNotHolding(cpSetTransfer(), sent.values, readBack.values, written);
}

} // namespace arvold
