#pragma once
#include "CpMirror.h"

#include "TransferSupport.h"

#include "automation/Dispatch.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The occupancy sensor's two CPs and the procedures of M_PlugIn that move the CP mirror record
// between the device and the plug-in: bind the CPs, probe the device, read, write, check.
namespace hemlar {

// The INI section of the CP indexes (the reader appends the device template's part) and the CPs'
// names, also their keys there.
extern const QString kCpSection;
extern const QString kHoldCp;    // DebounceTime, the hold time
extern const QString kMaxSendCp; // Heartbeat, the maximum send time

// The session's CP objects; none until FetchCPs binds them.
qor::ObjectRef &gDebounceTimeCp();
qor::ObjectRef &gHeartbeatCp();
void releaseCps();

// Binds both CPs of gLonMarkObject, with the splash bar at 70 and 80. A CP the INI file lacks is
// error 10000 for the error manager and stays unbound.
void FetchCPs();
// Test-reads Heartbeat into its field; when that fails, asks the device to download its CPs. An
// unbound Heartbeat is not probed: its failure says nothing of the device.
void CheckCp();
// Device to record, status text 1501 part StatusText (0 and 1 retrieving, 2 verifying), progress
// 50 and 100 on the dialog.
void ReadSettings(int16_t StatusText);
// Record to device inside the system's mode bracket, hold time first. Every failure is passed over
// so that the other CP still goes out; a field the device could not be read for is left out. The
// result names the CPs whose write failed and those left out.
qor::framework::CpWriteResults WriteSettings();

// The boxes whose fields lie outside 0..36060, in the order checked: TextBox(0) for DebounceTime,
// then TextBox(1) for Heartbeat.
std::vector<int16_t> invalidBoxes(const CpMirrorRecord &record);

} // namespace hemlar
