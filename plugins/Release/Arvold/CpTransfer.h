#pragma once
#include "CpMirror.h"

#include "TransferSupport.h"

#include <QStringList>

// The device procedures of M_PlugIn that move the CP mirror record between the device and the
// plug-in: bind the CPs, probe the device, read every CP, write every CP.
namespace arvold {

// Binds the 32 CP objects of gLonMarkObject through the INI file's CP section.
void FetchCPs();
// Probes the device with DefaultOn (a failed test-read asks it to download its CPs), then reads
// every CP into the record, with progress on the dialog's and the splash window's bars.
// Returns the names of the CPs that were not read: their fields keep their values and are unread
// until they are read, entered or loaded; the fields of the CPs read are known.
QStringList ReadSettings();
// Writes every CP from the record, leaving out the CPs (array elements) whose fields are unread.
// Failing writes are passed over here and returned by name with the CPs left out; the caller
// reads the CPs back and names the ones that were not written (cpsNotHolding).
qor::framework::CpWriteResults WriteSettings();

// After a send and its read-back, the CPs that were not written: those whose write failed and
// those whose fields in `readBack` differ from what `sent` held, in the order of the CP set. A
// CP the send left out, wholly or in part, is not among them: nothing was sent to compare.
QStringList cpsNotHolding(const CpMirrorRecord &sent, const CpMirrorRecord &readBack,
                          const qor::framework::CpWriteResults &written = {});

} // namespace arvold
