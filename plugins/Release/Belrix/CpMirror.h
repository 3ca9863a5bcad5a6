#pragma once
#include <QString>
#include <cstdint>

namespace qor::framework {
class RecordVisitor;
}

// The temperature sensor's CP mirror record: the raw device value of each configuration property
// while the dialog is open. It is also the record a parameter file stores from byte 200: the
// reserved text (16-bit length and its characters), then the six 32-bit fields in this order.
namespace belrix {

struct CpMirrorRecord {
    // Set by no procedure: empty unless a loaded file carried text, which a save writes back.
    QString Reserved;
    int32_t minDeltaTemp = 0; // 0.01 °C
    int32_t minSendTime = 0;  // 0.1 s
    int32_t maxSendTime = 0;  // 0.1 s
    int32_t offsetTemp = 0;   // 0.01 °C, signed
    int32_t GainMultiplier = 0;
    int32_t GainDivider = 0;

    bool operator==(const CpMirrorRecord &) const = default;
    // The members in the order of the parameter file.
    void fields(qor::framework::RecordVisitor &visitor);
};

// The program's one record, empty at start.
CpMirrorRecord &CpMirrorVar();

} // namespace belrix
