#pragma once
#include "CpMirror.h"

#include <QStringList>

// The device procedures of M_PlugIn that move the CP mirror record between the device and the
// plug-in: bind the CPs, probe the device, read every CP, write every CP.
namespace arvold {

// Binds the 32 CP objects of gLonMarkObject through the INI file's CP section.
void FetchCPs();
// Probes the device with DefaultOn (a failed test-read asks it to download its CPs), then reads
// every CP into the record, with progress on the dialog's and the splash window's bars.
// Returns the names of the CPs that were not read (their fields keep their values).
QStringList ReadSettings();
// Writes every CP from the record. Failing writes are passed over here and returned by name; the
// caller reads the CPs back and names the ones that were not written (cpsNotHolding).
QStringList WriteSettings();

// After a send and its read-back, the CPs that were not written: those whose write failed and
// those whose fields in `readBack` differ from what `sent` held, in the order of the CP set.
QStringList cpsNotHolding(const CpMirrorRecord &sent, const CpMirrorRecord &readBack,
                          const QStringList &failedWrites = {});

} // namespace arvold
