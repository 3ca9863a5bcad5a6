#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace qor::framework {
class RecordVisitor;
}

// The infrared receiver's CP mirror record: the raw device values of the five channels while the
// dialog is open. It is also the record a parameter file stores from byte 200: per channel the
// reserved text (16-bit length and its characters), then the three 32-bit fields.
namespace dumbrel {

inline constexpr int kChannelCount = 5;

struct ChannelRecord {
    // Set by no procedure: empty unless a loaded file carried text, which a save writes back.
    QString Reserved;
    int32_t DimSpeed = 0;       // 0.005 % (20000 = 100 %)
    int32_t SwitchOffTimer = 0; // 0.1 s (36000 = 60 min)
    int32_t IrGroup = 0;        // 0 to 6 for the groups A to G; only channel 1's is shown and sent

    bool operator==(const ChannelRecord &) const = default;
};

using CpMirrorRecord = std::array<ChannelRecord, kChannelCount>;

// The members in the order of the parameter file.
void recordFields(CpMirrorRecord &record, qor::framework::RecordVisitor &visitor);

// The program's one record, empty at start.
CpMirrorRecord &CpMirrorVar();

} // namespace dumbrel
