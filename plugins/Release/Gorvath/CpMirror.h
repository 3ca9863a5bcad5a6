#pragma once
#include <array>
#include <cstdint>

namespace qor::framework {
class RecordVisitor;
}

// The push button's CP mirror record: the raw device values of both push buttons while the dialog
// is open, also the record a parameter file stores from byte 200 (six 32-bit fields, 24 bytes).
namespace gorvath {

inline constexpr int kButtonCount = 2;

// One push button's CPs, raw as read: no sign is applied, so a 1-byte 255 stays 255.
struct ButtonRecord {
    int32_t DimSpeed = 0;       // 1/200 %, valid 0..20000
    int32_t SwitchOffTimer = 0; // 1/600 min, valid 0..36000
    int32_t ToggleSwitch = 0;   // 0 or 1

    bool operator==(const ButtonRecord &) const = default;
};

struct CpMirrorRecord {
    std::array<ButtonRecord, kButtonCount> button; // index 0: push button 1

    bool operator==(const CpMirrorRecord &) const = default;
    // The fields in the order of the parameter file: push button 1's three, then push button 2's.
    void fields(qor::framework::RecordVisitor &visitor);
};

// The program's one record, empty at start.
CpMirrorRecord &CpMirrorVar();

} // namespace gorvath
