// The sensor's CPs between the device and the record: binding, probing, reading into the reversed
// record, writing inside the mode bracket, the scaling and the range check, and the monitoring of
// the occupancy NV.
#include "HemlarFixture.h"

#include "CpAccess.h"
#include "CpAccessRev2.h"


namespace hemlartest {

class CpTransferTest : public HemlarFixture {
protected:
    // The bindings are made before each test body, so a test can use gDebounceTimeCp() and
    // gHeartbeatCp() at once. An error reported while binding ends the test here, before its body
    // runs.
    void SetUp() override
    {
        HemlarFixture::SetUp();
        setMainDialog(&dialog);
        FetchCPs();
        ASSERT_TRUE(reported.empty());
    }
    // Fetches the NV by its member number from the configured object, so the monitoring test works
    // on its own reference without showing the dialog.
    ObjectRef occupancyNv()
    {
        Args item{Variant(kOccupancyNvItem)};
        return plugIn().gLonMarkObject->get(11).toObject()->get(4, item).toObject();
    }
};

TEST_F(CpTransferTest, BothCpsComeFromTheConfiguredObjectAndReadIntoTheReversedRecord)
{
    EXPECT_EQ(gDebounceTimeCp()->get(6).toString(), "DebounceTime");
    EXPECT_EQ(gHeartbeatCp()->get(6).toString(), "Heartbeat");
    EXPECT_EQ(splashProgress(), (QStringList{"70", "80"}));
    setDeviceRaw("DebounceTime", 6060);
    setDeviceRaw("Heartbeat", 1800);
    ReadSettings(0);
    // Heartbeat is the first field and DebounceTime the second, so the pair reads {1800, 6060}
    // although the hold time was set first on the device.
    EXPECT_EQ(CpMirrorVar(), (CpMirrorRecord{1800, 6060}));
    EXPECT_EQ(dialog.progress, (std::vector<int16_t>{50, 100, 0}));
    EXPECT_TRUE(journalKinds("download").isEmpty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpTransferTest, ARefusedProbeAsksForOneDownloadAndTheReadGoesOn)
{
    // The single refusal is spent on the probe: the read after it still gets 3000 for Heartbeat,
    // and the download is asked for once.
    refuse("cp", deviceCp("Heartbeat").id, "5", "get");
    setDeviceRaw("DebounceTime", 600);
    ReadSettings(1);
    EXPECT_EQ(journalKinds("download"), QStringList{"2"});
    EXPECT_EQ(journalKinds("call-39"), QStringList{"1"});
    EXPECT_EQ(CpMirrorVar(), (CpMirrorRecord{3000, 600}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpTransferTest, AnUnboundHeartbeatIsNeverProbed)
{
    // As FetchCPs leaves it when the INI file lacks the key: its reads fail, the device is fine.
    gHeartbeatCp().reset();
    answer = 1;
    ReadSettings(1);
    ReadSettings(1);
    EXPECT_TRUE(journalKinds("download").isEmpty()) << "no download request on every retrieve";
    // The failing Heartbeat read must not take the hold time with it: the device's 3060 still
    // arrives in the record.
    EXPECT_EQ(CpMirrorVar().DebounceTime, 3060);
    EXPECT_EQ(reported, (std::vector<int32_t>{91, 91})) << "the read of the unbound CP fails, once a retrieve";
}

TEST_F(CpTransferTest, WritesGoOutHoldTimeFirstInsideTheModeBracketAndFailuresAreNamed)
{
    // A mode other than the bracket's own 1 is set first, so the last put shows that the mode
    // found before the write is brought back, also when a CP write was refused.
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    CpMirrorVar() = {1800, 6060};
    refuse("cp", deviceCp("Heartbeat").id, "5", "put");
    const qsizetype from = serverLog().size();
    EXPECT_EQ(WriteSettings().failed(), QStringList{"Heartbeat"});
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(deviceRaw("DebounceTime"), 6060);
    EXPECT_EQ(deviceRaw("Heartbeat"), 3000) << "refused: the device keeps its value";
    QStringList writes;
    for (const QString &l : serverLog(from))
        if (l.startsWith("system.5 put") || l.startsWith("cp.5 put"))
            writes << l.section(' ', 0, 2);
    // Each CP goes out as two decimal bytes, high byte first, parted by a tab: 23 x 256 + 172 =
    // 6060 and 7 x 256 + 8 = 1800. The refused Heartbeat put is logged like the others, and the
    // mode is restored after it.
    EXPECT_EQ(writes, (QStringList{"system.5 put 1", "cp.5 put \"23\\t172\"", "cp.5 put \"7\\t8\"", "system.5 put 3"}));
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 3);
    EXPECT_EQ(dialog.progress, (std::vector<int16_t>{66, 50, 100, 100, 0}));
}

TEST(Scaling, MinutesToRawAndBack)
{
    // Raw is minutes x 600, and the hold time adds 60 on top: 5 min gives 3060 and 3000. 75 min is
    // scaled as it stands, since the limits are checked elsewhere.
    const struct {
        double minutes;
        int32_t hold, send;
    } cases[] = {{0, 60, 0}, {5, 3060, 3000}, {60, 36060, 36000}, {0.5, 360, 300}, {75, 45060, 45000}};
    for (const auto &c : cases) {
        EXPECT_EQ(holdRaw(c.minutes), c.hold) << c.minutes;
        EXPECT_EQ(sendRaw(c.minutes), c.send) << c.minutes;
    }
    // A half to the even neighbour: 0.0025 min x 600 = 1.5 -> 2; 0.00083.. is below a half.
    EXPECT_EQ(sendRaw(0.0025), 2);
    EXPECT_EQ(sendRaw(0.0075), 4) << "4.5 -> 4";
    // The way back cuts off the fraction of raw / 600: 599 shows 0, and 3060 / 600 = 5.1 shows 5,
    // which also drops the hold time's extra 60.
    const std::pair<int32_t, int32_t> shown[] = {{0, 0}, {59, 0}, {599, 0}, {600, 1}, {3060, 5}, {36060, 60}, {36001, 60}};
    for (const auto &[raw, minutes] : shown)
        EXPECT_EQ(shownMinutes(raw), minutes) << raw;
}

TEST(RecordCheck, BothFieldsLieIn0To36060)
{
    // The result holds text box numbers, not field positions: 0 is the hold time, the record's
    // second field, and 1 is Heartbeat, its first. {36001, 59} passes because the relation between
    // the two is not part of this check.
    const struct {
        CpMirrorRecord record;
        std::vector<int16_t> invalid;
    } cases[] = {
        {{36060, 36060}, {}}, {{0, 0}, {}},         {{36001, 59}, {}},        {{0, 36061}, {0}},
        {{36061, 0}, {1}},    {{-1, 65535}, {0, 1}}, {{45000, 45060}, {0, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(invalidBoxes(c.record), c.invalid) << c.record.Heartbeat << "/" << c.record.DebounceTime;
}

TEST_F(CpTransferTest, MonitoringStartsWithErrorsIgnoredAndStopsWithTheNvSwitchedOff)
{
    ObjectRef nv = occupancyNv();
    refuse("nv", occupancyNvId(), "41", "put");
    rev2::ActivateBoundUpdate(nv, 7, VbTrue, true);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(nv->get(30).toInt16(), 7) << "the steps after the refused one still run";

    // Marks the end of the log so that the puts of the activation above are not counted as the
    // stop's. The pattern then cuts each row at its first blank, leaving just the property
    // written.
    const qsizetype from = serverLog().size();
    DeactivateBoundUpdate(nv, true);
    EXPECT_EQ(serverLog(from).filter(QRegularExpression("^nv\\.(41|30) put")).replaceInStrings(QRegularExpression(" .*$"), ""),
              (QStringList{"nv.41", "nv.30"}));
    EXPECT_EQ(nv->get(30).toInt16(), 0);

    ObjectRef none;
    DeactivateBoundUpdate(none, true); // an NV never bound: nothing, no error
    EXPECT_TRUE(reported.empty());
}

} // namespace hemlartest
