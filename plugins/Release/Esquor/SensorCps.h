#pragma once
#include "EsquorRecord.h"

#include "TransferSupport.h"

#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The light sensor's configuration properties and network variables, the layout their template
// calls for, and the procedures of M_PlugIn that move the CP mirror record to and from the device.
namespace esquor {

enum Cp : int { CpMinDeltaLevel, CpMinSendTime, CpMaxSendTime, CpFieldCalibration, CpReflectionFactor, kCpCount };

struct CpDescriptor {
    const char *name; // the CP's name, also its key in the INI file's CP section
    int field;
    int16_t bytes;
};
const std::array<CpDescriptor, kCpCount> &cpSet();

// The INI section of the CP indexes (the reader appends the device template's part).
extern const QString kCpSection;

// The network variables: items of the block's NV collection.
inline constexpr int16_t kLightLevelNvItem = 1, kReflectionNvItem = 2, kFactoryNvItem = 3;
inline constexpr int16_t kLightLevelTag = 1000;

// The three dialog layouts: without the reflection CP the field calibration is a site calibration
// in Lux and NVs 2 and 3 carry the reflection and the factory calibration; with it, the field
// calibration is a conversion factor in Lux/Volt, compact for the INI file's second template.
enum class Layout { SiteCalibration, ConversionFactor, CompactConversionFactor };

// The layout of a device: `deviceProgramId` compared exactly with the second template's id.
Layout chooseLayout(bool reflectionCpFound, const QString &deviceProgramId, const QString &secondTemplateProgramId);

// The session's objects and flags, set by FetchCPs and Display; none until then.
struct SensorSession {
    std::array<qor::ObjectRef, kCpCount> cps;
    qor::ObjectRef nv2, nv3;
    // The INI file gives the reflection CP an index for the device's template.
    qor::VbBool gReflectionCpFound = qor::VbFalse;
    // Site-calibration layout: a step of the last NV 2/NV 3 access failed.
    qor::VbBool gNvAccessError = qor::VbFalse;
    Layout layout = Layout::SiteCalibration;
};
SensorSession &sensor();
// Back to the start values: the objects released.
void releaseSensor();

// Binds the CP objects of gLonMarkObject; a missing ReflectionFactor only clears the found flag.
void FetchCPs();
// Test-reads MinDeltaLevel; when that fails, asks the device to download its CPs.
void CheckCp();
// One CP in the "RAW" format into CpMirrorVar, unsigned, with the dialog's and the splash
// window's progress (-1 leaves a bar alone). Failures go to the error manager.
void ReadCp(qor::ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, int16_t Progress = -1,
            int16_t SplashProgress = -1);
// One CP from CpMirrorVar; failures are passed over; an unread field is left out.
qor::framework::CpWrite WriteCp(qor::ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, int16_t Progress = -1);
// Reads the device into the record.
void ReadSettings();
// Writes the record to the device; a CP whose field was not read is left out. The result names the
// CPs whose write failed and those left out, each once. `fieldCalibrationTyped` and
// `factoryCalibrationTyped` say whether boxes 3 and 5 hold text.
qor::framework::CpWriteResults WriteSettings(bool fieldCalibrationTyped, bool factoryCalibrationTyped);
// Two 2-byte words as one raw text of four bytes (300, 1 -> "1\t44\t0\t1").
QString DecPairToTabString(int32_t First, int32_t Second);


} // namespace esquor
