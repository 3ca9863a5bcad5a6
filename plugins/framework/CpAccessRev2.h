#pragma once
#include "TransferSupport.h"

#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>

// The single-CP transfers and the start of network-variable monitoring of the second-revision
// plug-ins. They move raw values only: no sign is applied, the device code converts signed fields.
namespace qor::framework::rev2 {

// Binds Cp to the CP of LonMarkObject whose index the INI file gives for CpName in Section for the
// current device template. A CP the INI file does not list sets Found false, silently, when Found
// is given; without it, it is error 10000 "INI - File Error : " and the name for the error
// manager. Either way Cp stays as it was.
void FetchCp(const QString &CpName, const QString &Section, ObjectRef &LonMarkObject, ObjectRef &Cp,
             VbBool *Found = nullptr);

// Reads the CP's value in the "RAW" format into CpMirrorVar: the unsigned number of its last Length
// bytes. Progress other than -1 goes to the dialog's progress bar. Failures go to the error
// manager under the CP's name; a failure with an unset CP goes to the caller. The CP keeps its own
// value format on every way out. True when the value was stored, which makes the field known; a
// failed read leaves the field, which is then unread (UnreadFields).
bool ReadCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, int16_t Progress = -1);

// Writes CpMirrorVar (0 to 256^Length - 1) as Length bytes to the CP in the "RAW" format, the
// field unchanged. Every failure is passed over, as the send goes on with its next CP. An unread
// field is not written at all: the CP is left out. The result lets the send name the CPs that
// were not written and those left out.
CpWrite WriteCp(ObjectRef &ConfigProperty, const int32_t &CpMirrorVar, int16_t Length, int16_t Progress = -1);

// Makes the object server report every update of Nv with Tag (0 means not monitored). Failures go
// to the error manager; left there, the remaining settings and the tag are not set. With
// `ignoreErrors` a failing setting is passed over silently and the following ones still run.
void ActivateBoundUpdate(ObjectRef &Nv, int16_t Tag, VbBool Enable, bool ignoreErrors = false);

} // namespace qor::framework::rev2
