/*
 * Describes the controller's CPs as data and hands them, with the session's CP objects and the
 * mirror record, to the framework's transfer. A write step names its CP by table row, and gCps()
 * uses the same rows, so moving a row means changing the steps too. Rows are not field numbers:
 * the reserved fields have no row, so row 6 is DaylightSwitchOnLevel, which is field 7. The Scene
 * row alone covers several fields, the levels at 16, 18, 20 and 22.
 */
#include "CpSet.h"

namespace cordane {

using namespace qor::framework;

namespace {
// Shorthand for the progress of a CP with a single element; Scene has four elements and lists four
// bars instead.
constexpr auto one = oneProgress;

// Name, kind, field, bytes, signed, main and splash bars after each element.
// clang-format off
const std::array<CpDescriptor, kCpCount> kCps{{
    {"DefaultOn",                    CpKind::Scalar, DefaultOn,                    2, false, one(5),  one(52)},
    {"Heartbeat",                    CpKind::Scalar, Heartbeat,                    2, false, one(10), one(55)},
    {"OccupancyHoldTimer",           CpKind::Scalar, OccupancyHoldTimer,           2, false, one(15), one(57)},
    {"OccupancyDelayTimer",          CpKind::Scalar, OccupancyDelayTimer,          2, false, one(20), one(60)},
    {"OccupancyStandbyValue",        CpKind::Scalar, OccupancyStandbyValue,        2, false, one(25), one(62)},
    {"OccupancyManualAlwaysEnabled", CpKind::Scalar, OccupancyManualAlwaysEnabled, 1, false, one(30), one(65)},
    {"DaylightSwitchOnLevel",        CpKind::Scalar, DaylightSwitchOnLevel,        2, false, one(35), one(67)},
    {"DaylightSwitchOnDelay",        CpKind::Scalar, DaylightSwitchOnDelay,        2, false, one(40), one(70)},
    {"DaylightSwitchOffLevel",       CpKind::Scalar, DaylightSwitchOffLevel,       2, false, one(45), one(72)},
    {"DaylightSwitchOffDelay",       CpKind::Scalar, DaylightSwitchOffDelay,       2, false, one(50), one(75)},
    {"DaylightMaxLuxLevel",          CpKind::Scalar, DaylightMaxLuxLevel,          2, false, one(55), one(77)},
    {"DaylightMaintainedLuxLevel",   CpKind::Scalar, DaylightMaintainedLuxLevel,   2, false, one(60), one(80)},
    {"SlaveOffSet",                  CpKind::Scalar, SlaveOffSet,                  2, true,  one(65), one(82)},
    {"Scene",                        CpKind::PresetLevel, ScenePresets,            2, false, {70, 80, 85, 90}, {85, 87, 90, 95}},
}};

// A send swaps the two occupancy timers; its bar counts the steps as they come.
const std::array<CpWriteStep, kCpCount> kWriteSteps{{
    {0, one(5)}, {1, one(10)}, {3, one(15)}, {2, one(20)}, {4, one(25)}, {5, one(30)}, {6, one(35)},
    {7, one(40)}, {8, one(45)}, {9, one(50)}, {10, one(55)}, {11, one(60)}, {12, one(65)},
    {13, {70, 75, 80, 90}},
}};
// clang-format on
} // namespace

const std::array<CpDescriptor, kCpCount> &cpTable() { return kCps; }

std::array<qor::ObjectRef, kCpCount> &gCps()
{
    // One array for the whole program, created empty at the first call. Callers get a reference,
    // so what is bound through one call is seen by the next.
    static std::array<qor::ObjectRef, kCpCount> cps;
    return cps;
}

CpSet cpSetTransfer()
{
    // Designated initializers must follow the order in which CpSet declares its members. The read
    // and write tables may end at different bars below 100, 95 on the splash and 90 on a send, so
    // the closing 100 is given separately.
    return {.cps = kCps,
            .section = QStringLiteral("Varnel Cordane CPs 1.0 "),
            .objects = gCps(),
            .record = CpMirrorVar().values,
            .writeSteps = kWriteSteps,
            .readDoneProgress = 100,
            .writeDoneProgress = 100};
}

} // namespace cordane
