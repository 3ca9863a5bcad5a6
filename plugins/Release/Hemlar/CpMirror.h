#pragma once
#include <cstdint>

namespace qor::framework {
class RecordVisitor;
}

// The occupancy sensor's CP mirror record: the raw device values of its two CPs while the dialog is
// open, in tenths of a second. It is also the record a parameter file stores from byte 200. Its
// order is the reverse of the boxes': field 1 is the maximum send time (TextBox(1)), field 2 the
// hold time (TextBox(0)).
namespace hemlar {

struct CpMirrorRecord {
    int32_t Heartbeat = 0;    // maximum send time
    int32_t DebounceTime = 0; // hold time

    bool operator==(const CpMirrorRecord &) const = default;
    // The members in the order of the parameter file.
    void fields(qor::framework::RecordVisitor &visitor);
};

// The program's one record, empty at start.
CpMirrorRecord &CpMirrorVar();

// Minutes to raw values and back. The hold time is stored 0.1 minute (6 s) longer than entered:
// (m + 0.1) x 600, a half to the even neighbour; the maximum send time is m x 600. Both show as the
// whole minutes of the raw value, the remainder dropped.
int32_t holdRaw(double minutes);
int32_t sendRaw(double minutes);
int32_t shownMinutes(int32_t raw);

// The raw range both fields are checked against.
inline constexpr int32_t kRawMax = 36060;

} // namespace hemlar
