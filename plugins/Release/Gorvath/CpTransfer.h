#pragma once
#include "CpMirror.h"

#include "CommandList.h"
#include "TransferSupport.h"

#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace qor::forms {
class ListItem;
}

// The push buttons' CPs and command network variables, and the procedures of M_PlugIn that move
// the CP mirror record between the device and the plug-in.
namespace gorvath {

enum Cp : int { DimSpeed, SwitchOffTimer, ToggleSwitch, kCpCount };

// The CP's name, also its key in the INI file's CP section.
QString cpName(Cp cp);
// The INI section of the CP indexes (the reader appends the device template's part).
extern const QString kCpSection;
// The item of a push button's command NV in its block's NV collection.
inline constexpr int16_t kButtonNvItem = 2;

// The session's bindings: each push button's CP objects (unset until FetchCPs binds them, and
// where the INI file lacks the CP) and its command NV (bound only on-line; tag = index + 1).
struct ButtonBinding {
    std::array<qor::ObjectRef, kCpCount> cp;
    qor::ObjectRef nv;
    QString blockName; // the LonMark object's name, once bound
};
std::array<ButtonBinding, kButtonCount> &gButtons();
void releaseCps();

// The command list's rows (index 0: push button 1) and the command texts, set by Display.
std::array<std::shared_ptr<qor::forms::ListItem>, kButtonCount> &gButtonRow();
qor::framework::CommandTexts &gCommandText();

// Binds each push button's block (registration entry i + 1), its three CPs and, on-line, its
// command NV with monitoring; the rows get the block's name and its current command, or
// "Not Connected" when the NV cannot be read. Splash progress 60 and 70.
void FetchCPs();
// Reads no CP and never asks the device to download: the retrieve starts with the reads.
void CheckCp();
// Device to record with status text 1501 part StatusText (1 retrieving, 2 verifying) and the
// dialog's progress; the dialog is disabled meanwhile and usable again on every way out. A CP
// that is not bound is passed over.
void ReadSettings(int16_t StatusText);
// Record to device with the system's mode property at 1, every failure passed over; a field whose
// value was not read is not sent. The result names the CPs that did not take their value and those
// left out, in the order written.
qor::framework::CpWriteResults WriteSettings();
// Marks the boxes of out-of-range fields red, shows 1420 once when any is; true when all are valid.
qor::VbBool CheckValues();
// Stops the update events of both command NVs; an unset one is skipped.
void StopButtonMonitoring();

} // namespace gorvath
