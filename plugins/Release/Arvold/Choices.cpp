/*
 * Holds the tables that tie check boxes and option buttons to record fields, with the lookups into
 * them. Both tables are built once, on first use, and are constant afterwards, so the pointers the
 * lookups return stay valid while the program runs.
 */
#include "Choices.h"

#include <algorithm>

namespace arvold {

namespace {
std::vector<FlagBox> makeFlagBoxes()
{
    std::vector<FlagBox> boxes{{0, SlaveOffsetEnabled, 1031},
                               {1, InvertedOutput, 1035},
                               {2, DaylightSwitchOnEnabled, 1153},
                               {3, DaylightSwitchOffEnabled, 1156}};
    // For i = 2 this adds box 16 with caption 1202 and box 21 with caption 1252.
    for (int i = 0; i < 4; ++i) {
        boxes.push_back({int16_t(14 + i), presetUsed(ClockPresets, i), int16_t(1200 + i)});
        boxes.push_back({int16_t(19 + i), presetUsed(ManualPresets, i), int16_t(1250 + i)});
    }
    // The loop adds clock and manual boxes in turn, 14, 19, 15, 20, so sorting is needed to get
    // index order.
    std::sort(boxes.begin(), boxes.end(), [](const FlagBox &a, const FlagBox &b) { return a.index < b.index; });
    return boxes;
}
} // namespace

const std::vector<FlagBox> &flagBoxes()
{
    static const std::vector<FlagBox> boxes = makeFlagBoxes();
    return boxes;
}

const FlagBox *flagBox(int index)
{
    for (const FlagBox &b : flagBoxes())
        if (b.index == index)
            return &b;
    return nullptr;
}

const std::array<OptionGroup, GroupCount> &optionGroups()
{
    // The rows must keep the order of GroupId, whose values are their positions.
    static const std::array<OptionGroup, GroupCount> groups{{
        {{0, 1, 2}, {OccupancyAppSelect}, {{0}, {1}, {2}}, 2},
        // One selector flag per mode: 0 for the selected mode, 1 for the two others.
        {{3, 4, 5},
         {OccupancyManualAlwaysEnabled, OccupancyManualEnabledDisabledByClock, OccupancyManualOnOffByClock},
         {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}},
         1},
        {{6, 7, 8}, {DaylightAppSelect}, {{0}, {1}, {2}}, 2},
        {{9, 10}, {ManualAppSelect}, {{0}, {1}}, 1},
    }};
    return groups;
}

const OptionGroup *groupOf(int button)
{
    for (const OptionGroup &g : optionGroups())
        if (std::find(g.buttons.begin(), g.buttons.end(), button) != g.buttons.end())
            return &g;
    return nullptr;
}

} // namespace arvold
