/*
 * Ties each text box of the dialog to its record field, range and texts in one constant table and
 * answers lookups by box index. A lookup gives a pointer to a row, or null when the index has
 * none. A second, narrower lookup builds on the first and also turns away the row that only shows
 * its field, so code that edits or stores has a single test to make.
 */
#include "ValueBoxes.h"

#include "ValueEntry.h"

namespace cordane {

namespace {
using P = Page;
// Index, field, factor, range, template, name, unit, length, "-" allowed, page, advanced. The
// two switch levels take 0 to 3200 under the percent unit and template.
// clang-format off
constexpr std::array<ValueBox, kValueBoxCount> kBoxes{{
    {0,  DefaultOn,                  1,   0,    100,  1402, 1030, 1032, 3, false, P::General,   false},
    {1,  Heartbeat,                  600, 0,    60,   1407, 1031, 1033, 2, false, P::General,   true},
    {2,  OccupancyHoldTimer,         1,   0,    60,   1407, 1101, 1105, 2, false, P::Occupancy, false},
    {3,  OccupancyDelayTimer,        1,   0,    60,   1407, 1100, 1105, 2, false, P::Occupancy, true},
    {4,  OccupancyStandbyValue,      1,   0,    100,  1402, 1102, 1104, 3, false, P::Occupancy, true},
    {5,  DaylightSwitchOnLevel,      1,   0,    3200, 1402, 1153, 1160, 4, false, P::Daylight,  false},
    {6,  DaylightSwitchOnDelay,      1,   0,    60,   1407, 1154, 1161, 2, false, P::Daylight,  false},
    {7,  DaylightSwitchOffLevel,     1,   0,    3200, 1402, 1155, 1160, 4, false, P::Daylight,  false},
    {8,  DaylightSwitchOffDelay,     1,   0,    60,   1407, 1156, 1161, 2, false, P::Daylight,  false},
    {9,  DaylightMaxLuxLevel,        1,   0,    1500, 1404, 1157, 1162, 4, false, P::Daylight,  false},
    {10, DaylightMaintainedLuxLevel, 1,   0,    0,    0,    1158, 1162, 4, false, P::Daylight,  false, true},
    {11, SlaveOffSet,                1,   -100, 100,  1402, 1159, 1160, 4, true,  P::General,   false},
    {12, sceneLevel(0),              1,   0,    100,  1402, 1200, 1204, 3, false, P::Clock,     false},
    {13, sceneLevel(1),              1,   0,    100,  1402, 1201, 1204, 3, false, P::Clock,     false},
    {14, sceneLevel(2),              1,   0,    100,  1402, 1202, 1204, 3, false, P::Clock,     false},
    {15, sceneLevel(3),              1,   0,    100,  1402, 1203, 1204, 3, false, P::Clock,     false},
}};
// clang-format on
} // namespace

// Ranges in the rows are in shown units: Heartbeat's 60 times its factor 600 makes 36000 the
// largest value its field may hold.
const std::array<ValueBox, kValueBoxCount> &valueBoxes() { return kBoxes; }

const ValueBox *valueBox(int index) { return qor::framework::boxAt(kBoxes, index); }

// Index 11 gives the slave offset's row; index 10 has a row but is marked showsOnly, so it gives
// null just as index 16 does.
const ValueBox *editedBox(int index)
{
    // The null test has to come first, because lamp boxes have no row to read showsOnly from.
    const ValueBox *b = valueBox(index);
    return b && !b->showsOnly ? b : nullptr;
}

} // namespace cordane
