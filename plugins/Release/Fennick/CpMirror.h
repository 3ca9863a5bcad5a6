#pragma once
#include <QString>
#include <cstdint>

namespace qor::framework {
class RecordVisitor;
}

// The network node's CP mirror record: the LED function bits and the location label while the
// dialog is open, also the record a parameter file stores from byte 200 (6 bytes and the
// location's characters).
namespace fennick {

struct CpMirrorRecord {
    // The LedFunction CP, 0..65535: bit 0 power LED; 10, 14, 15 the infrared LED (one of them);
    // 11 temperature messages; 12, 13 the occupancy LED (one of them); 1..9 kept as read.
    int32_t LedFunction = 0;
    // Every byte of the LocationLabel CP as one character (the text, its zero byte and what
    // follows), or the typed text followed by one character of code 0.
    QString Location;

    bool operator==(const CpMirrorRecord &) const = default;
    // LedFunction, then Location; a file whose LedFunction lies outside 0..65535 is refused.
    void fields(qor::framework::RecordVisitor &visitor);
};

// The program's one record, empty at start.
CpMirrorRecord &CpMirrorVar();

} // namespace fennick
