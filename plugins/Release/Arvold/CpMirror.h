#pragma once
#include "FieldRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The light controller's CP mirror record: the raw device value of every configuration property
// while the dialog is open, in device units. It is also the record a parameter file stores, as
// its plain image of 45 little-endian 32-bit values (180 bytes), so the order below is fixed.
namespace arvold {

enum Field : int {
    DefaultOn,
    SlaveOffsetEnabled,
    SlaveOffSet,
    Heartbeat,
    PowerOnValue,
    InvertedOutput,
    OccupancyAppSelect,
    OccupancyDelayTimer,
    Reserved, // no CP: never sent nor shown, but kept through reads, writes and parameter files
    OccupancyStandbyTimer,
    OccupancyStandbyValue,
    OccupancyOffValue,
    OccupancyManualAlwaysEnabled,
    OccupancyManualEnabledDisabledByClock,
    OccupancyManualOnOffByClock,
    DaylightAppSelect,
    DaylightSwitchOnEnabled,
    DaylightSwitchOnLevel,
    DaylightSwitchOnDelay,
    DaylightSwitchOffEnabled,
    DaylightSwitchOffLevel,
    DaylightSwitchOffDelay,
    DaylightMaxLuxLevel,
    DaylightMaintainedLuxLevel,
    // Each preset is a pair, the used flag first: ClockSceneUsed element i at ClockPresets + 2i,
    // ClockScene element i right after it.
    ClockPresets,
    ClockFadeOffTimer = ClockPresets + 8,
    ManualPresets,
    ManualFadeOffTimer = ManualPresets + 8,
    ManualPresetFadeTimer,
    ManualAppSelect,
    ManualOverworkTimer,
    FieldCount
};
static_assert(FieldCount == 45);

constexpr int presetUsed(Field presets, int element) { return presets + 2 * element; }
constexpr int presetLevel(Field presets, int element) { return presets + 2 * element + 1; }

// Flags hold 0 for on (checked) and 1 for off.
inline constexpr int32_t kFlagOn = 0, kFlagOff = 1;

using CpMirrorRecord = qor::framework::FieldRecord<FieldCount>;
static_assert(sizeof(CpMirrorRecord) == 180);

// The program's one record, zero at start.
CpMirrorRecord &CpMirrorVar();

} // namespace arvold
