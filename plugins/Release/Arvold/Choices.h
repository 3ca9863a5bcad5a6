#pragma once
#include "CpMirror.h"

#include <array>
#include <cstdint>
#include <vector>

// The light controller's check boxes and option groups and the record fields they stand for.
namespace arvold {

struct FlagBox {
    int16_t index; // CheckBox index
    int field;
    int16_t captionId;
};

// A group of option buttons. A click on button i stores values[i][k] into fields[k]; the group is
// invalid when any of its fields lies outside 0..top.
struct OptionGroup {
    std::vector<int16_t> buttons;
    std::vector<int> fields;
    std::vector<std::vector<int32_t>> values;
    int32_t top;
};

const std::vector<FlagBox> &flagBoxes();
const FlagBox *flagBox(int index);

enum GroupId { OccupancyApplication, OccupancyOperationMode, DaylightApplication, ManualApplication, GroupCount };
const std::array<OptionGroup, GroupCount> &optionGroups();
// The group of an option button; nullptr for an unknown index.
const OptionGroup *groupOf(int button);

// The text colour of the check boxes and option buttons while nothing marks them.
inline constexpr int32_t kBlack = 0;

// The field values of a flag or group field: the plug-in writes only 0..top, anything else (also
// below 0, from a device or a parameter file) is invalid.
inline bool choiceValid(int32_t value, int32_t top) { return value >= 0 && value <= top; }

} // namespace arvold
