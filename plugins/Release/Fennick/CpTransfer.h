#pragma once
#include "CpMirror.h"

#include "TransferSupport.h"

#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The node object's CPs and emergency network variables, and the procedures of M_PlugIn that move
// the CP mirror record between the device and the plug-in.
namespace fennick {

// The INI section of the CP indexes (the reader appends the device template's part).
extern const QString kCpSection;
// The emergency NVs in the node object's NV collection.
inline constexpr int16_t kEmergencyCommandItem = 5, kEmergencyStateItem = 6;

// The session's bindings, set once by FetchCPs. A CP the INI file does not list stays unset; the
// two optional ones say so in their flags, which choose the dialog's pages.
struct NodeBinding {
    qor::ObjectRef LocationLabel;
    qor::ObjectRef LedFunction;
    qor::ObjectRef EmergencyState;
    qor::VbBool gLedFunctionFound = qor::VbFalse;
    qor::VbBool gEmergencyStateFound = qor::VbFalse;
    // The emergency-command NV (item 5), bound by Display when the template has EmergencyState.
    qor::ObjectRef gEmergencyCommandNv;
};
NodeBinding &node();
void releaseCps();

// Binds the three CPs of the object of registration entry 1; splash progress 55, 75, 75.
void FetchCPs();
// Probes the device through LocationLabel; when it cannot be read, asks LNS to download the
// device's CPs. The record is not touched; an unbound LocationLabel is not probed.
void CheckCp();
// Device to record with status text 1501 part StatusText (1 retrieving, 2 verifying) and the
// dialog's progress; LedFunction only when the template has it. A CP not bound is passed over; a
// field whose CP cannot be read keeps its value and is unread (UnreadFields).
void ReadSettings(int16_t StatusText);
// Record to device with the system's mode property at 1, every failure passed over; an unread
// field is not sent. The result names the CPs that did not take their value and those left out.
qor::framework::CpWriteResults WriteSettings();

// The RAW_HEX text of Text: two lower-case hex digits and a TAB per character (its ANSI code),
// then Suffix.
QString StringToHexTabString(const QString &Text, const QString &Suffix);
// The characters a RAW_HEX text encodes, up to a group that begins with Terminator.
QString HexStringToString(const QString &HexText, const QString &Terminator);

} // namespace fennick
