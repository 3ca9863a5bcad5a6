#pragma once
#include "CpMirror.h"

#include <array>
#include <cstdint>

// The eight-channel light controller's value boxes (TextBox 0 to 15): the record field each shows,
// the factor between the shown value and the field, the range, the texts of its row and of its
// range message, and where the box stands.
namespace cordane {

enum class Page : int16_t { General, Occupancy, Daylight, Clock, Operation };

struct ValueBox {
    int16_t index;
    int field;
    int32_t factor;
    // In shown units, for colouring while typing, for stepping and for the clamp on leaving; the
    // record holds the same range times the factor.
    int32_t min, max;
    int16_t templateId; // the range message on leaving
    int16_t nameId;     // the field's name in that message, also the label's caption
    int16_t unitId;
    int16_t maxLength;
    bool negative;      // the key filter lets "-" in
    Page page;
    bool advanced;      // in the page's advanced frame
    // The box only shows its field: no range, no message, typing stores nothing (the hidden
    // maintained lux level).
    bool showsOnly = false;

    int32_t recordMin() const { return min * factor; }
    int32_t recordMax() const { return max * factor; }
};

inline constexpr int kValueBoxCount = 16;
// The hidden box of the maintained lux level, the daylight mode's field.
inline constexpr int16_t kMaintainedLuxBox = 10;
// The two lamp boxes show live values; they have no field, range or filter.
inline constexpr int16_t kLampStateBox = 16, kLampLevelBox = 17;

const std::array<ValueBox, kValueBoxCount> &valueBoxes();
// The box of a text-box index; nothing for the lamp boxes and unknown indexes.
const ValueBox *valueBox(int index);
// The box of an index whose text the user edits into the record: not the hidden box, not the lamp.
const ValueBox *editedBox(int index);

} // namespace cordane

namespace cordane {
// The text of an edited box into its field (shown value times the factor), coloured red outside
// the range: what a change of the box's text does.
void storeShownValue(const ValueBox &box);
} // namespace cordane
