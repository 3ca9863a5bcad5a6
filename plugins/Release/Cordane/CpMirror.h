#pragma once
#include "FieldRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The eight-channel light controller's CP mirror record: the raw device value of every
// configuration property while the dialog is open, in device units. It is also the record a
// parameter file stores, as its plain image of 23 little-endian 32-bit values (92 bytes), so the
// order below is fixed.
namespace cordane {

enum Field : int {
    DefaultOn,
    Heartbeat, // 0.1 s
    OccupancyHoldTimer,
    OccupancyDelayTimer,
    OccupancyStandbyValue,
    OccupancyManualAlwaysEnabled,
    Reserved1, // no CP: kept through reads, writes and parameter files
    DaylightSwitchOnLevel,
    DaylightSwitchOnDelay,
    Reserved2, // no CP, as Reserved1
    DaylightSwitchOffLevel,
    DaylightSwitchOffDelay,
    DaylightMaxLuxLevel,
    DaylightMaintainedLuxLevel, // 0 daylight switching, anything else regulation
    SlaveOffSet,                // signed
    // The four presets, each a pair with its inactive flag first: Scene element i lands at
    // ScenePresets + 2i + 1, its flag (never sent) at ScenePresets + 2i.
    ScenePresets,
    FieldCount = ScenePresets + 8
};
static_assert(FieldCount == 23);

constexpr int sceneInactive(int preset) { return ScenePresets + 2 * preset; }
constexpr int sceneLevel(int preset) { return ScenePresets + 2 * preset + 1; }

using CpMirrorRecord = qor::framework::FieldRecord<FieldCount>;
static_assert(sizeof(CpMirrorRecord) == 92);

// The program's one record, zero at start.
inline CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

} // namespace cordane
