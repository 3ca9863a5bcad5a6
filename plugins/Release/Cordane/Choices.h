#pragma once
#include "CpMirror.h"

#include <cstdint>

// The eight-channel light controller's option buttons and preset check boxes, and the record
// fields they stand for.
namespace cordane {

// The option buttons, in index order: two groups of two, each group on its own page.
enum ChoiceId { DaylightSwitching, DaylightRegulation, OccupancyConditional, OccupancyAlways, ChoiceCount };

struct Choice {
    int16_t button; // OptionButton index
    int field;
    int32_t value;  // what a click stores
};

const Choice &choice(ChoiceId id);
// The choice of an option button; nothing for an unknown index.
const Choice *choiceOf(int button);
// The other button of the same group.
int16_t partnerOf(int16_t button);
// Whether the option button is selected in the dialog.
bool selected(ChoiceId id);

// The text colour of the check boxes and option buttons while nothing marks them.
inline constexpr int32_t kBlack = 0;

// The preset check boxes: CheckBox(12 + i) shows whether preset i is in use (its inactive flag is
// not 1); its level is TextBox(12 + i).
inline constexpr int16_t kFirstPreset = 12;
inline constexpr int32_t kPresetUsed = 0, kPresetUnused = 1;
// The inactive flag's field of a preset check box; -1 for another index.
int presetFlagField(int checkBox);
// Whether the preset check box is checked in the dialog.
bool presetInUse(int16_t checkBox);

} // namespace cordane
