#pragma once
#include "TransferSupport.h"

#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <cstdint>
#include <optional>

// Moving configuration properties between the device and the CP mirror record as raw numbers,
// and the update events of monitored network variables.
namespace qor::framework {

// Sets Cp to the CP of LonMarkObject whose index the INI file gives for CpName in Section for the
// current device template. With Found given, a CP the INI file does not list sets Found false;
// without it, that is run-time error 10000 for the error manager, and Cp stays as it was.
void FetchCp(const QString &CpName, const QString &Section, ObjectRef &LonMarkObject, ObjectRef &Cp,
             VbBool *Found = nullptr);

// Reads the CP in the "RAW" format into CpMirrorVar (two's complement of Length bytes when Signed).
// ProgressMain and ProgressSplash move the main dialog's and the splash window's bars; -1 leaves a
// bar alone. Failures go to the error manager; the CP's own format is back on every way out.
// True when the value was read into CpMirrorVar, which is then known; a field whose read failed
// keeps its value and is unread (UnreadFields).
bool ReadCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, VbBool Signed, int16_t ProgressMain,
            int16_t ProgressSplash);

// Writes CpMirrorVar to the CP in the "RAW" format; CpMirrorVar itself stays. Failures are passed
// over: the read-back that follows every write reports an unreachable device. An unread field is
// not written at all: the CP is left out. The result lets the caller name the CPs that were not
// written and those left out.
CpWrite WriteCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, VbBool Signed, int16_t Progress);

// Makes the object server report every update of Nv with Tag. Ok becomes false when the LNS
// system refuses the mode probe; it is left as it was otherwise.
void ActivateBoundUpdate(ObjectRef &Nv, int16_t Tag, VbBool &Ok, VbBool Flag);

// Stops the reports for Nv; nothing when Nv is none. With `switchOff`, the NV's member 41 is
// set false before its tag is cleared. Errors are ignored.
void DeactivateBoundUpdate(ObjectRef &Nv, bool switchOff = false);

// The value text of a monitored NV in "RAW" (its format set so and left so), as an update handler
// reads it again; nothing when the value cannot be read. Every failure is passed over.
std::optional<QString> rawNvValue(const ObjectRef &Nv);

} // namespace qor::framework
