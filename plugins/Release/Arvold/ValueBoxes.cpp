/*
 * Builds the constant table that ties each value box to its record field, factor, ranges and
 * texts. percent and timer fill in the common shapes and hand everything to box, which puts the
 * arguments into member order. A bound is a constant or a reference to another field that is
 * resolved only when valueIn is given a record, so the table holds no record state. Callers get
 * the whole table from valueBoxes or a single row from valueBox.
 */
#include "ValueBoxes.h"

#include "ValueEntry.h"

namespace arvold {

namespace {
constexpr Bound f(double v) { return fixedBound(v); }

// One row: index, field, factor, entry range, record range, template, name, unit, length, filter,
// page, advanced. Boxes 12 and 13 bound each other: the maintained lux level never above the
// maximum installed one.
constexpr ValueBox box(int16_t i, int field, int32_t factor, Bound eMin, Bound eMax, Bound rMin, Bound rMax,
                       int16_t tmpl, int16_t name, int16_t unit, int16_t len, Page page, bool adv,
                       KeyFilter filter = KeyFilter::Number, bool preset = false)
{
    // The list is matched to ValueBox by position: filter stands before page here, unlike in the
    // parameters. Template, name, unit and length are all int16_t, so a swap among them would
    // compile unnoticed.
    return {i, field, factor, eMin, eMax, rMin, rMax, tmpl, name, unit, len, filter, page, adv, preset};
}
// The field stores the shown number itself, so the factor is 1 and the entry and record ranges are
// the same.
constexpr ValueBox percent(int16_t i, int field, int16_t name, int16_t unit, int16_t len, Page page, bool adv,
                           bool preset = false)
{
    // The filter is written out, though it is the default, because preset comes after it in box's
    // parameters.
    return box(i, field, 1, f(0), f(100), f(0), f(100), 1402, name, unit, len, page, adv, KeyFilter::Number, preset);
}
// For times stored in the unit they are shown in. Heartbeat does not fit and calls box directly:
// its factor is 600, so 15 shown is 9000 in the record and the entry maximum 60 matches the record
// maximum 36000.
constexpr ValueBox timer(int16_t i, int field, int16_t max, int16_t tmpl, int16_t name, int16_t unit, int16_t len,
                         Page page, bool adv)
{
    return box(i, field, 1, f(0), f(max), f(0), f(max), tmpl, name, unit, len, page, adv);
}

using P = Page;
// clang-format off
constexpr std::array<ValueBox, kValueBoxCount> kBoxes{{
    percent(0, DefaultOn, 1030, 1036, 3, P::General, false),
    box(1, SlaveOffSet, 1, f(-100), f(100), f(-100), f(100), 1402, 1032, 1036, 4, P::General, false, KeyFilter::NegativeNumber),
    box(2, Heartbeat, 600, f(0), f(60), f(0), f(36000), 1407, 1033, 1037, 2, P::General, true),
    percent(3, PowerOnValue, 1034, 1036, 3, P::General, true),
    timer(4, OccupancyDelayTimer, 60, 1407, 1103, 1114, 2, P::Occupancy, false),
    timer(5, OccupancyStandbyTimer, 60, 1407, 1104, 1114, 2, P::Occupancy, true),
    percent(6, OccupancyStandbyValue, 1105, 1113, 3, P::Occupancy, true),
    percent(7, OccupancyOffValue, 1106, 1113, 3, P::Occupancy, true),
    // The daylight levels take 0 to 3200 under the percent unit and template.
    box(8, DaylightSwitchOnLevel, 1, f(0), f(3200), f(0), f(3200), 1402, 1154, 1161, 4, P::Daylight, false),
    timer(9, DaylightSwitchOnDelay, 60, 1407, 1155, 1162, 2, P::Daylight, false),
    box(10, DaylightSwitchOffLevel, 1, f(0), f(3200), f(0), f(3200), 1402, 1157, 1161, 4, P::Daylight, false),
    timer(11, DaylightSwitchOffDelay, 60, 1407, 1158, 1162, 2, P::Daylight, false),
    box(12, DaylightMaxLuxLevel, 1, fieldBound(DaylightMaintainedLuxLevel), f(1500), f(0), f(1500), 1413, 1159, 1163, 4, P::Daylight, false),
    box(13, DaylightMaintainedLuxLevel, 1, f(0), fieldBound(DaylightMaxLuxLevel), f(0), fieldBound(DaylightMaxLuxLevel), 1412, 1160, 1163, 4, P::Daylight, false),
    percent(14, presetLevel(ClockPresets, 0), 1200, 1205, 5, P::Clock, false, true),
    percent(15, presetLevel(ClockPresets, 1), 1201, 1205, 5, P::Clock, false, true),
    percent(16, presetLevel(ClockPresets, 2), 1202, 1205, 5, P::Clock, false, true),
    percent(17, presetLevel(ClockPresets, 3), 1203, 1205, 5, P::Clock, false, true),
    timer(18, ClockFadeOffTimer, 100, 1403, 1204, 1206, 3, P::Clock, true),
    percent(19, presetLevel(ManualPresets, 0), 1250, 1260, 3, P::Manual, false, true),
    percent(20, presetLevel(ManualPresets, 1), 1251, 1260, 3, P::Manual, false, true),
    percent(21, presetLevel(ManualPresets, 2), 1252, 1260, 3, P::Manual, false, true),
    percent(22, presetLevel(ManualPresets, 3), 1253, 1260, 3, P::Manual, false, true),
    timer(23, ManualFadeOffTimer, 60, 1403, 1254, 1262, 2, P::Manual, true),
    timer(24, ManualPresetFadeTimer, 60, 1403, 1255, 1262, 2, P::Manual, true),
    timer(25, ManualOverworkTimer, 100, 1407, 1259, 1261, 3, P::Manual, true),
}};
// clang-format on
} // namespace

const std::array<ValueBox, kValueBoxCount> &valueBoxes() { return kBoxes; }

// An index without a row gives null, so test the result unless the index is known to be 0 to 25.
const ValueBox *valueBox(int index) { return qor::framework::boxAt(kBoxes, index); }

} // namespace arvold
