#pragma once
#include "CpMirror.h"

#include "TransferSupport.h"

#include "automation/Dispatch.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The infrared receiver's CPs and command network variables, and the procedures of M_PlugIn that
// bind them and move the CP mirror record between the device and the plug-in.
namespace dumbrel {

// The INI section of the CP indexes (the reader appends the device template's part), and the CP
// names, also their keys there.
extern const QString kCpSection;
extern const QString kIrGroup, kDimSpeed, kSwitchOffTimer;

// The registration entries of the six objects: LNS_Reg_1 to LNS_Reg_5 the channels, LNS_Reg_6 the
// preset object. Each object's command NV is item 1 of its NV collection.
inline constexpr int16_t kPresetRegistration = 6;
inline constexpr int16_t kCommandNvItem = 1;
// The update tags: channel i + 1 for channel index i, kPresetTag for the preset object.
inline constexpr int16_t kPresetTag = 6;

using ChannelObjects = std::array<qor::ObjectRef, kChannelCount>;
// The session's CP and NV objects, index 0 to 4 = channel 1 to 5; none until FetchCPs binds them.
ChannelObjects &gDimSpeedCp();
ChannelObjects &gSwitchOffTimerCp();
ChannelObjects &gIrGroupCp();
ChannelObjects &gChannelNv();
qor::ObjectRef &gPresetNv();
// Lets go of every CP and NV object.
void releaseCps();
// Stops the update events of the channel NVs (the preset NV stops with the object server).
void stopMonitoring();

// Binds, per channel, the object the INI file registers, its three CPs and, on-line, its command
// NV (monitored with the channel's tag), and fills the channel's row of the command list; then,
// on-line, the preset object's NV (tag 6) and the preset box. Failures up to the first channel's
// NV probe go to the error manager; from there on they are passed over, and what failed stays
// unbound (never the previous channel's object).
void FetchCPs();
// Test-reads channel 1's DimSpeed; when that fails, asks the device to download its CPs.
void CheckCp();
// Device to record, with status text 1501 part StatusText (1 retrieving, 2 verifying) and
// progress on the splash window and the dialog.
void ReadSettings(int16_t StatusText);
// Record to device inside the system's mode bracket: every channel's DimSpeed and
// SwitchOffTimer, then channel 1's IrGroup as one decimal field. Every failure is passed over so
// that the other CPs still go out; fields the device could not be read for are left out. The
// result names the CPs whose write failed and those left out, in the order written ("DimSpeed 3"
// for channel 3's).
qor::framework::CpWriteResults WriteSettings();

// The value boxes of the record's fields out of range, in the order checked: per channel its
// DimSpeed box (0 to 4) and its SwitchOffTimer box (5 to 9).
std::vector<int16_t> invalidBoxes(const CpMirrorRecord &record);

} // namespace dumbrel
