#pragma once
#include "CpMirror.h"

#include <cstdint>
#include <vector>

// The check of the whole record that gates every send and file save: which controls it marks red.
namespace arvold {

struct InvalidMarks {
    std::vector<int16_t> textBoxes;     // the box's text turns red
    std::vector<int16_t> checkBoxes;    // the check box's text turns red
    std::vector<int16_t> optionButtons; // every button of an invalid group turns red
    bool any() const { return !textBoxes.empty() || !checkBoxes.empty() || !optionButtons.empty(); }
};

// Every field against its record range, in the dialog's order, without stopping at the first
// failure. Flags and groups are invalid below 0 as well as above their top value.
InvalidMarks invalidMarks(const CpMirrorRecord &record);

} // namespace arvold
