#pragma once
#include "CpMirror.h"

#include <array>
#include <cstdint>
#include <optional>

// The light controller's value boxes (TextBox 0 to 25): the record field each shows, the factor
// between the shown value and the field, the ranges, the texts and where the box stands.
namespace arvold {

// A range bound: a fixed number, or the present value of another record field.
struct Bound {
    double fixed = 0;
    int field = -1;
    double valueIn(const CpMirrorRecord &r) const { return field < 0 ? fixed : double(r[field]); }
};
constexpr Bound fixedBound(double v) { return {v, -1}; }
constexpr Bound fieldBound(int f) { return {0, f}; }

enum class Page : int16_t { General, Occupancy, Daylight, Clock, Manual, Operation };
enum class KeyFilter { Number, NegativeNumber };

struct ValueBox {
    int16_t index;
    int field;
    int32_t factor;
    Bound entryMin, entryMax;   // while typing, stepping and leaving the box, in shown units
    Bound recordMin, recordMax; // what CheckValues accepts in the record, in device units
    int16_t templateId;         // the range message on leaving
    int16_t nameId;             // the field's name in that message, also the label's caption
    int16_t unitId;             // the unit label's caption
    int16_t maxLength;
    KeyFilter filter;
    Page page;
    bool advanced;              // in the page's advanced frame
    bool labelIsCheckBox;       // the presets: the check box of the same index stands in the label's place
};

inline constexpr int kValueBoxCount = 26;
// The two lamp boxes show live values; they have no field, range or filter.
inline constexpr int16_t kLampStateBox = 26, kLampLevelBox = 27;

const std::array<ValueBox, kValueBoxCount> &valueBoxes();
// The box of a text-box index; nothing for the lamp boxes and unknown indexes.
const ValueBox *valueBox(int index);

} // namespace arvold
