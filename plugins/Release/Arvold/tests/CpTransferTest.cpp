/*
 * Checks the transfer between the device's configuration properties and the record behind
 * CpMirrorVar(). Each test starts with the CPs bound, plants raw bytes, record values or faults,
 * runs ReadSettings or WriteSettings, and compares the record, the raw bytes, the journal and the
 * reported errors. Write failures come back as a result, and cpsNotHolding combines that result
 * with a read-back to name the CPs that do not hold what was sent.
 */
#include "ArvoldFixture.h"
#include "CpTransfer.h"

#include "lns/LnsError.h"

using namespace arvoldtest;
using namespace arvold;

class CpTransferTest : public ArvoldFixture {
protected:
    void SetUp() override
    {
        ArvoldFixture::SetUp();
        // Has to follow the base SetUp, which prepares the session; the tests and format() then
        // index gCps() directly.
        FetchCPs();
    }
};

TEST_F(CpTransferTest, FetchBindsEveryCpByItsIniIndex)
{
    for (int i = 0; i < kCpCount; ++i) {
        ASSERT_TRUE(gCps()[size_t(i)]) << cpSet()[size_t(i)].name;
        EXPECT_EQ(gCps()[size_t(i)]->get(6).toString(), QString::fromLatin1(cpSet()[size_t(i)].name));
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpTransferTest, ReadsTheDeviceIntoTheRecord)
{
    // The two bytes are unsigned 65436, but the field is signed: 65436 - 65536 = -100, the value
    // expected below.
    setDeviceRaw("SlaveOffSet", QByteArray("\xFF\x9C", 2)); // 65436
    setDeviceRaw("ClockSceneUsed", QByteArray("\x00\x01\x00\x01", 4));
    // ReadSettings does not fill Reserved, so the planted 77 must survive the read.
    CpMirrorVar()[Reserved] = 77;
    ReadSettings();

    const CpMirrorRecord &r = CpMirrorVar();
    struct Case {
        int field;
        int32_t expected;
    } cases[] = {
        {DefaultOn, 100}, {SlaveOffsetEnabled, 1}, {SlaveOffSet, -100}, {Heartbeat, 600},
        {OccupancyManualEnabledDisabledByClock, 1}, {DaylightMaxLuxLevel, 1000},
        {presetLevel(ClockPresets, 1), 75}, {presetUsed(ClockPresets, 0), 0}, {presetUsed(ClockPresets, 1), 1},
        {presetLevel(ManualPresets, 3), 40}, {presetUsed(ManualPresets, 3), 1}, {ManualOverworkTimer, 60},
        {Reserved, 77},
    };
    for (const Case &c : cases)
        EXPECT_EQ(r[c.field], c.expected) << "field " << c.field;
    EXPECT_TRUE(reported.empty());
    for (int i = 0; i < kCpCount; ++i)
        EXPECT_NE(format(i), "RAW") << cpSet()[size_t(i)].name;
}

TEST_F(CpTransferTest, ProgressFollowsTheTable)
{
    ReadSettings();
    QStringList splash = splashProgress();
    ASSERT_FALSE(splash.isEmpty());
    EXPECT_EQ(splash.first(), "51");
    EXPECT_EQ(splash.last(), "98");
    // The clock fade-off timer leaves the splash bar where the clock presets put it.
    EXPECT_EQ(splash.at(splash.indexOf("84") + 1), "85");
    ASSERT_FALSE(dialog.progress.empty());
    EXPECT_EQ(dialog.progress.front(), 3);
    EXPECT_EQ(dialog.progress.back(), 100);
    // 23 + 16 + 1 + 4 = 44 progress steps, the same sum as the number of CP writes in a full send.
    EXPECT_EQ(dialog.progress.size(), size_t(23 + 4 * 4 + 1 + 4));
}

TEST_F(CpTransferTest, WritesSignedAndFlagElementsAndKeepsTheFields)
{
    ReadSettings();
    CpMirrorVar()[SlaveOffSet] = -100;
    CpMirrorVar()[presetUsed(ManualPresets, 3)] = 0;
    CpMirrorVar()[presetLevel(ManualPresets, 3)] = 55;
    CpMirrorVar()[Reserved] = 12;
    // Copied before the write to show that sending leaves the record alone. Reserved keeps its 12
    // through the later read as well, so the whole records can be compared.
    const CpMirrorRecord sent = CpMirrorVar();
    WriteSettings();

    EXPECT_EQ(deviceRaw("SlaveOffSet"), QByteArray("\xFF\x9C", 2));
    EXPECT_EQ(deviceRaw("ManualSceneUsed"), QByteArray("\x00\x00\x00\x00", 4));
    // Two bytes per level, high byte first: 0x64, 0x50, 0x3C and 0x37 are 100, 80, 60 and the
    // edited 55.
    EXPECT_EQ(deviceRaw("ManualScene"), QByteArray("\x00\x64\x00\x50\x00\x3C\x00\x37", 8));
    EXPECT_EQ(CpMirrorVar(), sent);
    for (int i = 0; i < kCpCount; ++i)
        EXPECT_NE(format(i), "RAW") << cpSet()[size_t(i)].name;

    ReadSettings();
    EXPECT_EQ(CpMirrorVar(), sent);
    EXPECT_TRUE(cpsNotHolding(sent, CpMirrorVar()).isEmpty());
}

TEST_F(CpTransferTest, RefusedProbeAsksForOneDownload)
{
    // The fault hits a single get, so the second ReadSettings meets a readable device and the
    // download count stays at one.
    model->addFault(lns::FaultRow{0, "cp", deviceCp("DefaultOn").id, "5", "get", 70, 1});
    ReadSettings();
    EXPECT_EQ(journalKinds("download"), QStringList{"2"});
    EXPECT_EQ(journalKinds("call-39"), QStringList{"1"});
    EXPECT_NE(format(0), "RAW"); // the probe gave the format back

    ReadSettings(); // a readable device is not asked again
    EXPECT_EQ(journalKinds("download").size(), 1);
}

TEST_F(CpTransferTest, ArrayStepLeftThroughTheErrorManagerRestoresTheFormat)
{
    model->addFault(lns::FaultRow{0, "cp", deviceCp("ClockScene").id, "17", "call", 70, 1});
    answer = 1; // next statement
    ReadSettings();
    EXPECT_EQ(reported, std::vector<int32_t>{70});
    EXPECT_NE(format(23), "RAW");
    EXPECT_EQ(CpMirrorVar()[ManualOverworkTimer], 60); // the read went on
}

TEST_F(CpTransferTest, FailedWritesAreNamedAfterTheReadBack)
{
    ReadSettings();
    CpMirrorVar()[DefaultOn] = 50;
    CpMirrorVar()[presetLevel(ClockPresets, 2)] = 10;
    model->addFault(lns::FaultRow{0, "cp", deviceCp("DefaultOn").id, "5", "put", 70, 1});
    // Array elements are written one call at a time and the edited one is the third, so this fault
    // has to outlast the first call. Reading uses call 17 and is not affected, which lets the
    // read-back show the old level.
    model->addFault(lns::FaultRow{0, "cp", deviceCp("ClockScene").id, "16", "call", 70, -1});
    const CpMirrorRecord sent = CpMirrorVar();
    QStringList traces;
    setTraceHook([&](const QString &trace) { traces << trace; });
    const CpWriteResults written = WriteSettings();
    EXPECT_EQ(written.failed(), (QStringList{"DefaultOn", "ClockScene"}));
    EXPECT_TRUE(written.leftOut().isEmpty());
    setTraceHook({});
    EXPECT_EQ(traces.first(), "[M_PlugIn] Public Sub WriteSettings()");
    EXPECT_TRUE(reported.empty()); // writes report nothing themselves
    EXPECT_TRUE(ReadSettings().isEmpty());
    EXPECT_EQ(cpsNotHolding(sent, CpMirrorVar()), (QStringList{"DefaultOn", "ClockScene"}));
}

// The edit is 7 and the device holds 15. Both the put and the following get fail, so the field
// still equals the sent 7 and comparing records finds no difference. Passing the write results to
// cpsNotHolding is what names the CP.
TEST_F(CpTransferTest, AFailedWriteIsNamedAlsoWhenItsReadBackFailsToo)
{
    ReadSettings();
    CpMirrorVar()[OccupancyDelayTimer] = 7; // the device holds 15
    const int64_t cp = deviceCp("OccupancyDelayTimer").id;
    model->addFault(lns::FaultRow{0, "cp", cp, "5", "put", 70, 1});
    model->addFault(lns::FaultRow{0, "cp", cp, "5", "get", 70, 1});
    const CpMirrorRecord sent = CpMirrorVar();
    const CpWriteResults failed = WriteSettings();
    EXPECT_EQ(ReadSettings(), QStringList{"OccupancyDelayTimer"});
    EXPECT_EQ(CpMirrorVar()[OccupancyDelayTimer], 7); // not read: the field keeps its value
    EXPECT_TRUE(cpsNotHolding(sent, CpMirrorVar()).isEmpty()) << "the read-back alone cannot tell";
    EXPECT_EQ(cpsNotHolding(sent, CpMirrorVar(), failed), QStringList{"OccupancyDelayTimer"});
}
