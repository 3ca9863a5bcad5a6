/*
 * Describes the configuration properties as a table and joins it with the INI section, the bound
 * objects and the record into the one set that the framework's transfers take. A row ties a CP
 * name to the field where its value lands, so a transfer needs no code for a single CP. The
 * objects and the record are shared by the whole session: cpSetTransfer fetches them from gCps and
 * CpMirrorVar at each call. Binding has to come before reading or writing, and releaseCps hands
 * the same set back for release.
 */
#include "CpSet.h"

namespace arvold {

namespace {
// Shorthand for the progress of a scalar row, which has a single value to move. The preset rows
// list four numbers instead, one for each array element. Both rows of a preset pair start at the
// same field: ClockPresets is 24, so for element 2 the used flag is field 24 + 4 = 28 and the
// level is field 29.
constexpr auto one = qor::framework::oneProgress;

// clang-format off
const std::array<CpDescriptor, kCpCount> kCps{{
    {"DefaultOn",                             CpKind::Scalar, DefaultOn,                             2, false, one(3),  one(51)},
    {"SlaveOffsetEnabled",                    CpKind::Scalar, SlaveOffsetEnabled,                    1, false, one(5),  one(52)},
    {"SlaveOffSet",                           CpKind::Scalar, SlaveOffSet,                           2, true,  one(8),  one(53)},
    {"Heartbeat",                             CpKind::Scalar, Heartbeat,                             2, false, one(10), one(54)},
    {"PowerOnValue",                          CpKind::Scalar, PowerOnValue,                          2, false, one(13), one(55)},
    {"InvertedOutput",                        CpKind::Scalar, InvertedOutput,                        1, false, one(15), one(56)},
    {"OccupancyAppSelect",                    CpKind::Scalar, OccupancyAppSelect,                    1, false, one(18), one(57)},
    {"OccupancyDelayTimer",                   CpKind::Scalar, OccupancyDelayTimer,                   2, false, one(20), one(58)},
    {"OccupancyStandbyTimer",                 CpKind::Scalar, OccupancyStandbyTimer,                 2, false, one(23), one(60)},
    {"OccupancyStandbyValue",                 CpKind::Scalar, OccupancyStandbyValue,                 2, false, one(25), one(61)},
    {"OccupancyOffValue",                     CpKind::Scalar, OccupancyOffValue,                     2, false, one(28), one(62)},
    {"OccupancyManualAlwaysEnabled",          CpKind::Scalar, OccupancyManualAlwaysEnabled,          1, false, one(30), one(63)},
    {"OccupancyManualEnabledDisabledByClock", CpKind::Scalar, OccupancyManualEnabledDisabledByClock, 1, false, one(33), one(64)},
    {"OccupancyManualOnOffByClock",           CpKind::Scalar, OccupancyManualOnOffByClock,           1, false, one(35), one(65)},
    {"DaylightAppSelect",                     CpKind::Scalar, DaylightAppSelect,                     1, false, one(38), one(66)},
    {"DaylightSwitchOnEnabled",               CpKind::Scalar, DaylightSwitchOnEnabled,               1, false, one(40), one(67)},
    {"DaylightSwitchOnLevel",                 CpKind::Scalar, DaylightSwitchOnLevel,                 2, false, one(43), one(68)},
    {"DaylightSwitchOnDelay",                 CpKind::Scalar, DaylightSwitchOnDelay,                 2, false, one(45), one(70)},
    {"DaylightSwitchOffEnabled",              CpKind::Scalar, DaylightSwitchOffEnabled,              1, false, one(48), one(71)},
    {"DaylightSwitchOffLevel",                CpKind::Scalar, DaylightSwitchOffLevel,                2, false, one(50), one(72)},
    {"DaylightSwitchOffDelay",                CpKind::Scalar, DaylightSwitchOffDelay,                2, false, one(53), one(73)},
    {"DaylightMaxLuxLevel",                   CpKind::Scalar, DaylightMaxLuxLevel,                   2, false, one(55), one(74)},
    {"DaylightMaintainedLuxLevel",            CpKind::Scalar, DaylightMaintainedLuxLevel,            2, false, one(58), one(75)},
    {"ClockScene",                            CpKind::PresetLevel, ClockPresets,                     2, false, {60, 62, 64, 66}, {76, 77, 78, 80}},
    {"ClockSceneUsed",                        CpKind::PresetUsed,  ClockPresets,                     1, false, {68, 70, 72, 74}, {81, 82, 83, 84}},
    {"ClockFadeOffTimer",                     CpKind::Scalar, ClockFadeOffTimer,                     2, false, one(76), one(-1)},
    {"ManualScene",                           CpKind::PresetLevel, ManualPresets,                    2, false, {78, 80, 82, 84}, {85, 86, 87, 88}},
    {"ManualSceneUsed",                       CpKind::PresetUsed,  ManualPresets,                    1, false, {86, 88, 90, 92}, {90, 91, 92, 93}},
    {"ManualFadeOffTimer",                    CpKind::Scalar, ManualFadeOffTimer,                    2, false, one(94), one(94)},
    {"ManualPresetFadeTimer",                 CpKind::Scalar, ManualPresetFadeTimer,                 2, false, one(96), one(95)},
    {"ManualAppSelect",                       CpKind::Scalar, ManualAppSelect,                       1, false, one(98), one(96)},
    {"ManualOverworkTimer",                   CpKind::Scalar, ManualOverworkTimer,                   2, false, one(100), one(98)},
}};
// clang-format on
} // namespace

// The text ends in a blank and the reader appends to it, so trimming the blank would change the
// section that is looked up.
const QString kCpSection = QStringLiteral("Varnel Arvold CPs 1.0 ");

// The order of the rows is also the index into gCps, so moving a row moves its CP object with it.
const std::array<CpDescriptor, kCpCount> &cpSet() { return kCps; }

// Element i belongs to row i of the table; the size comes from kCpCount for both, which keeps them
// the same length.
std::array<qor::ObjectRef, kCpCount> &gCps()
{
    // A local static outlives each transfer, so objects bound by one call are still there for the
    // next.
    static std::array<qor::ObjectRef, kCpCount> cps;
    return cps;
}

// Cheap to call again for each transfer: the table and the section are constants, and the other
// two members come from the program's single instances. The record goes in as its plain values,
// which the rows' fields index.
qor::framework::CpSet cpSetTransfer() { return {.cps = kCps, .section = kCpSection, .objects = gCps(), .record = CpMirrorVar().values}; }

// Goes through the same set as the transfers, so the objects released are the ones FetchCPs bound.
// Another FetchCPs is needed before the CPs are read or written again.
void releaseCps() { qor::framework::releaseCpSet(cpSetTransfer()); }

} // namespace arvold
