#pragma once
#include "CpMirror.h"
#include "TransferSupport.h"

#include "automation/Dispatch.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The temperature sensor's five CPs and the procedures of M_PlugIn that move the CP mirror record
// between the device and the plug-in: bind the CPs, probe the device, read them, write them.
namespace belrix {

enum Cp : int { minDeltaTemp, minSendTime, maxSendTime, offsetTemp, Gain, kCpCount };

// The CP's name, also its key in the INI file's CP section.
QString cpName(Cp cp);
// The INI section of the CP indexes (the reader appends the device template's part).
extern const QString kCpSection;

// The session's CP objects; none until FetchCPs binds them.
std::array<qor::ObjectRef, kCpCount> &gCps();
void releaseCps();

// Binds the five CPs of the first LonMark object the INI file registers for the device's template
// (not necessarily gLonMarkObject), with the splash bar at 60, 65, 70, 75 and 80.
void FetchCPs();
// Test-reads minSendTime; when that fails, asks the device to download its CPs. Reports nothing.
void CheckCp();
// Device to record, status text 1501 part StatusText (1 retrieving, 2 verifying) and progress on
// the dialog. offsetTemp is sign-extended; Gain splits into multiplier and divider.
void ReadSettings(int16_t StatusText);
// Record to device inside the system's mode bracket. Every failure is passed over so that the
// other CPs still go out; the result names the CPs whose write failed, in the order written.
qor::framework::CpWriteResults WriteSettings();

} // namespace belrix
