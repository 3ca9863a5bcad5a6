/*
 * Checks how invalidMarks sorts a record's out-of-range fields into text boxes, check boxes and
 * option buttons. Each test starts from validRecord, which must itself yield no marks, then alters
 * fields and compares the index lists that come back. If the base record failed, the marks in the
 * other tests could no longer be put down to the altered field.
 */
#include "RecordCheck.h"

#include <gtest/gtest.h>

using namespace arvold;

namespace {
// A record the plug-in would write itself: every value in range.
CpMirrorRecord validRecord()
{
    // Several values sit exactly on a limit, such as 100, -100, 36000 and 3200, so the valid case
    // also shows that the limits belong to the range. Fields not set here keep the record's
    // starting values.
    CpMirrorRecord r;
    r[DefaultOn] = 100;
    r[SlaveOffSet] = -100;
    r[Heartbeat] = 36000;
    r[OccupancyAppSelect] = 2;
    r[OccupancyManualAlwaysEnabled] = 0;
    r[OccupancyManualEnabledDisabledByClock] = 1;
    r[OccupancyManualOnOffByClock] = 1;
    r[DaylightSwitchOnLevel] = 3200;
    r[DaylightMaxLuxLevel] = 1500;
    r[DaylightMaintainedLuxLevel] = 1500;
    r[presetUsed(ClockPresets, 3)] = kFlagOff;
    r[ManualAppSelect] = 1;
    r[ManualOverworkTimer] = 100;
    return r;
}
} // namespace

TEST(RecordCheck, ValidRecordMarksNothing)
{
    EXPECT_FALSE(invalidMarks(validRecord()).any());
}

TEST(RecordCheck, MarksWhatIsOutOfRange)
{
    struct Case {
        const char *what;
        int field;
        int32_t value;
        std::vector<int16_t> boxes, checks, buttons;
    } cases[] = {
        {"default on too high", DefaultOn, 101, {0}, {}, {}},
        {"slave offset too low", SlaveOffSet, -101, {1}, {}, {}},
        {"heartbeat beyond an hour", Heartbeat, 36001, {2}, {}, {}},
        {"daylight level above 3200", DaylightSwitchOffLevel, 3201, {10}, {}, {}},
        {"maintained above max", DaylightMaintainedLuxLevel, 1501, {13}, {}, {}},
        {"clock fade-off above 100", ClockFadeOffTimer, 101, {18}, {}, {}},
        {"manual preset level", presetLevel(ManualPresets, 1), 101, {20}, {}, {}},
        {"inverted output 2", InvertedOutput, 2, {}, {1}, {}},
        {"inverted output below 0", InvertedOutput, -1, {}, {1}, {}},
        {"daylight switch-on flag 2", DaylightSwitchOnEnabled, 2, {}, {2}, {}},
        {"daylight switch-on flag below 0", DaylightSwitchOnEnabled, -1, {}, {2}, {}},
        {"daylight switch-off flag 2", DaylightSwitchOffEnabled, 2, {}, {3}, {}},
        {"daylight switch-off flag below 0", DaylightSwitchOffEnabled, -1, {}, {3}, {}},
        {"used flag below 0", presetUsed(ClockPresets, 2), -1, {}, {16}, {}},
        {"occupancy application 3", OccupancyAppSelect, 3, {}, {}, {0, 1, 2}},
        {"occupancy application below 0", OccupancyAppSelect, -1, {}, {}, {0, 1, 2}},
        {"operation-mode flag 2", OccupancyManualOnOffByClock, 2, {}, {}, {3, 4, 5}},
        {"daylight application 3", DaylightAppSelect, 3, {}, {}, {6, 7, 8}},
        {"manual application 2", ManualAppSelect, 2, {}, {}, {9, 10}},
    };
    for (const Case &c : cases) {
        // A fresh record for each case keeps one bad value from adding marks to the next case.
        CpMirrorRecord r = validRecord();
        r[c.field] = c.value;
        InvalidMarks m = invalidMarks(r);
        // All three lists are compared, so a mark of the wrong kind fails the case just as a
        // missing one does.
        EXPECT_EQ(m.textBoxes, c.boxes) << c.what;
        EXPECT_EQ(m.checkBoxes, c.checks) << c.what;
        EXPECT_EQ(m.optionButtons, c.buttons) << c.what;
    }
}

TEST(RecordCheck, MaintainedLuxLevelIsBoundByTheMaximum)
{
    CpMirrorRecord r = validRecord();
    // The upper limit of box 13 follows the record's own maximum: with 300 set, 301 is marked and
    // 300 is not.
    r[DaylightMaxLuxLevel] = 300;
    r[DaylightMaintainedLuxLevel] = 301;
    EXPECT_EQ(invalidMarks(r).textBoxes, std::vector<int16_t>{13});
    r[DaylightMaintainedLuxLevel] = 300;
    EXPECT_FALSE(invalidMarks(r).any());
}
