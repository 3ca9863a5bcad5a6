#pragma once
#include "FieldRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The light sensor's CP mirror record: the raw device values while the dialog is open. It is also
// the record a parameter file stores, as seven little-endian 32-bit values (28 bytes), so the
// order below is fixed.
namespace esquor {

enum Field : int {
    MinDeltaLevel,      // 0.5 % steps, 1 byte on the device
    MinSendTime,        // 0.1 s steps
    MaxSendTime,        // 0.1 s steps
    ReflectionFactor,   // 0.005 % steps; the CP, or NV 2 in the site-calibration layout
    FieldCalibration,   // Lux/Volt (conversion factor) or Lux (site calibration)
    FactoryCalibration, // NV 3's first word, written only
    Reserved,           // never sent nor shown; carried from a loaded parameter file into a saved one
    FieldCount
};

using CpMirrorRecord = qor::framework::FieldRecord<FieldCount>;
static_assert(sizeof(CpMirrorRecord) == 28);

// The program's one record, zero at start.
CpMirrorRecord &CpMirrorVar();

} // namespace esquor
