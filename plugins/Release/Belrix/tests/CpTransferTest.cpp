// The sensor's CPs between the device and the record: binding, probing, reading with the sign and
// the Gain split, writing inside the mode bracket, and the record's check.
#include "BelrixFixture.h"

#include "ConfigBoxes.h"

namespace belrixtest {

// Works without the real dialog: the CPs are bound in SetUp, and each test then calls the transfer
// functions directly.
class CpTransferTest : public BelrixFixture {
protected:
    void SetUp() override
    {
        BelrixFixture::SetUp();
        // A recording dialog takes the place of the main one, so the progress that reads and
        // writes report ends up in dialog.progress.
        setMainDialog(&dialog);
        FetchCPs();
        ASSERT_TRUE(reported.empty());
    }
    QString format(Cp c) { return gCps()[size_t(c)]->get(9).toString(); }
};

TEST_F(CpTransferTest, TheCpsComeFromTheRegisteredBlockWhateverBlockWasConfigured)
{
    // Drops the CPs bound in SetUp, so the second FetchCPs has to bind them again.
    releaseCps();
    // The node object (item 1) as the configured block: the CPs still come from item 2.
    Args first{Variant(int16_t(1))};
    plugIn().gLonMarkObject = plugIn().gLonMarkObjects->get(4, first).toObject();
    // Forgets the progress of the first fetch; the five values expected below are those of the
    // second, one for each CP.
    splash->calls.clear();
    FetchCPs();
    for (int c = 0; c < kCpCount; ++c)
        EXPECT_EQ(gCps()[size_t(c)]->get(6).toString(), cpName(Cp(c)));
    EXPECT_EQ(splashProgress(), (QStringList{"60", "65", "70", "75", "80"}));
}

TEST_F(CpTransferTest, ReadSettingsFillsTheRecordWithProgressAndGivesEachCpItsFormatBack)
{
    // A format unlike the one a read leaves behind would show if ReadSettings did not put the old
    // one back.
    gCps()[Gain]->put(9, Variant(QStringLiteral("RAW_HEX")));
    ReadSettings(1);
    const CpMirrorRecord &r = CpMirrorVar();
    EXPECT_EQ((std::vector<int32_t>{r.minDeltaTemp, r.minSendTime, r.maxSendTime, r.offsetTemp, r.GainMultiplier,
                                    r.GainDivider}),
              (std::vector<int32_t>{50, 3300, 18000, 150, 1, 1}));
    // Each of the five CPs adds 20, and the bar returns to 0 at the end.
    EXPECT_EQ(dialog.progress, (std::vector<int16_t>{20, 40, 60, 80, 100, 0}));
    EXPECT_EQ(format(Gain), "RAW_HEX");
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpTransferTest, OffsetTempIsSignExtended)
{
    // Values on both sides of the sign bit: FF FF is 65535 and becomes -1, 80 00 is the lowest
    // value, and 7F FF is the highest that stays positive.
    const struct {
        QByteArray raw;
        int32_t field;
    } cases[] = {{QByteArray("\xFF\xFF", 2), -1}, {QByteArray("\x80\x00", 2), -32768}, {QByteArray("\x7F\xFF", 2), 32767},
                 {QByteArray("\x00\x00", 2), 0}};
    for (const auto &c : cases) {
        setDeviceRaw("offsetTemp", c.raw);
        ReadSettings(1);
        EXPECT_EQ(CpMirrorVar().offsetTemp, c.field) << c.raw.toHex().toStdString();
    }
}

TEST_F(CpTransferTest, GainSplitsIntoMultiplierAndDividerAndIsSentWithTheDividerOne)
{
    // Two numbers of two bytes, high byte first: multiplier 5 and divider 10.
    setDeviceRaw("Gain", QByteArray("\x00\x05\x00\x0A", 4));
    ReadSettings(1);
    EXPECT_EQ(CpMirrorVar().GainMultiplier, 5);
    EXPECT_EQ(CpMirrorVar().GainDivider, 10);
    // CheckValues also changes the record: it sets the divider to 1, so the 10 read from the
    // device is gone before WriteSettings runs.
    EXPECT_TRUE(device().CheckValues().isTrue());
    EXPECT_EQ(CpMirrorVar().GainDivider, 1);
    EXPECT_TRUE(WriteSettings().failed().isEmpty());
    EXPECT_EQ(deviceRaw("Gain"), QByteArray("\x00\x05\x00\x01", 4));
}

TEST_F(CpTransferTest, AGainOfFewerThanFourFieldsIsReportedAndTheReadEndsThere)
{
    // The stand-in holds every CP at its full size; a CP object answering a short value stands in
    // for a device that does not.
    auto gain = std::make_shared<ScriptObject>("ConfigProperty");
    gain->defineProperty(9, "ValueFormat", Variant(QStringLiteral("RAW_HEX")));
    // Two tab-separated fields where the split into multiplier and divider needs four.
    gain->defineProperty(5, "Value", Variant(QStringLiteral("0\t5")));
    gain->defineProperty(6, "Name", Variant(QStringLiteral("Gain")));
    gCps()[Gain] = gain;
    setDeviceRaw("offsetTemp", QByteArray("\x00\x07", 2));
    // Neither the 7 on the device nor a cleared 0, so a 99 afterwards proves that the read stopped
    // before this field.
    CpMirrorVar().offsetTemp = 99;
    ReadSettings(1);
    EXPECT_EQ(reported, std::vector<int32_t>{13});
    EXPECT_EQ(CpMirrorVar().offsetTemp, 99) << "offsetTemp is not read after the answer leave";
    // The format is put back on the failing path too.
    EXPECT_EQ(gain->value(9).toString(), "RAW_HEX");
}

TEST_F(CpTransferTest, ARefusedProbeAsksForOneDownloadAndTheReadGoesOn)
{
    refuse("cp", deviceCp("minSendTime").id, "5", "get");
    // Differs from the usual 18000, so the 10 expected below shows that CPs after the refused one
    // are still read from the device.
    setDeviceRaw("maxSendTime", QByteArray("\x00\x0A", 2));
    ReadSettings(1);
    EXPECT_EQ(journalKinds("download"), QStringList{"2"});
    EXPECT_EQ(journalKinds("call-39"), QStringList{"1"});
    // The record started out cleared, so 3300 proves that this CP was read after all once its
    // probe had been refused.
    EXPECT_EQ(CpMirrorVar().minSendTime, 3300);
    EXPECT_EQ(CpMirrorVar().maxSendTime, 10);
    EXPECT_EQ(CpMirrorVar().offsetTemp, 150);
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpTransferTest, WritesGoOutInOrderInsideTheModeBracketAndFailuresAreNamed)
{
    // A mode other than the 1 used for writing, so that putting it back can be seen in the log and
    // on the system object.
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    ReadSettings(1);
    // 258 is 1 * 256 + 2; two different bytes show that the high one goes first.
    CpMirrorVar().minDeltaTemp = 258;
    CpMirrorVar().maxSendTime = 600;
    refuse("cp", deviceCp("maxSendTime").id, "5", "put");
    const qsizetype from = serverLog().size();
    EXPECT_EQ(WriteSettings().failed(), QStringList{"maxSendTime"});
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(deviceRaw("minDeltaTemp"), QByteArray("\x01\x02", 2));
    EXPECT_EQ(deviceRaw("maxSendTime"), QByteArray("\x46\x50", 2)) << "refused: the device keeps its value";
    QStringList writes;
    for (const QString &l : serverLog(from))
        if (l.startsWith("system.5 put") || l.startsWith("cp.5 put"))
            writes << l.section(' ', 0, 2);
    // The refused third write is in the log as well, and the two CPs after it still go out: one
    // failure does not end the sending, nor does it keep the mode from being restored. 3300 is
    // sent as 12 and 228, 600 as 2 and 88.
    EXPECT_EQ(writes, (QStringList{"system.5 put 1", "cp.5 put \"1\\t2\"", "cp.5 put \"12\\t228\"", "cp.5 put \"2\\t88\"",
                                   "cp.5 put \"0\\t150\"", "cp.5 put \"0\\t1\\t0\\t1\"", "system.5 put 3"}));
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 3);
    EXPECT_EQ(dialog.progress.back(), 0);
}

TEST_F(CpTransferTest, AModeThatCouldNotBeReadIsNotRestoredAsZero)
{
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    refuse("system", 0, "5", "get");
    const qsizetype from = serverLog().size();
    EXPECT_TRUE(WriteSettings().failed().isEmpty());
    QStringList modeWrites = serverLog(from).filter("system.5 put");
    // Only the change to 1 is written. With the old mode unknown there is nothing to put back, and
    // a 0 would switch the system to a mode nobody chose.
    EXPECT_EQ(modeWrites.size(), 1) << modeWrites.join(", ").toStdString();
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 1);
}

TEST(RecordCheck, RangesAndInvalidMarkers)
{
    // One field is changed in a fresh record for each case, so the expected list holds that
    // field's box index or nothing. The limits here are wider than those of the boxes:
    // minDeltaTemp passes up to 32700, though leaving its box allows 100.0, stored as 10000. 36000
    // is 60 minutes.
    struct Case {
        int32_t CpMirrorRecord::*field;
        int32_t value;
        std::vector<int16_t> invalid;
    } cases[] = {
        {&CpMirrorRecord::minDeltaTemp, 32700, {}},  {&CpMirrorRecord::minDeltaTemp, 32701, {0}},
        {&CpMirrorRecord::minDeltaTemp, 32767, {0}}, {&CpMirrorRecord::minSendTime, 36000, {}},
        {&CpMirrorRecord::minSendTime, 36001, {1}},  {&CpMirrorRecord::maxSendTime, -1, {2}},
        {&CpMirrorRecord::offsetTemp, -1, {3}},      {&CpMirrorRecord::offsetTemp, 32767, {3}},
        {&CpMirrorRecord::GainMultiplier, 0, {}},    {&CpMirrorRecord::GainMultiplier, 65536, {4}},
    };
    for (const Case &c : cases) {
        CpMirrorRecord r;
        r.*c.field = c.value;
        EXPECT_EQ(invalidBoxes(r), c.invalid) << c.value;
    }
    // Every box is out of range at once. The two send times are reported before box 0, so the
    // comparison depends on the order of the checks.
    CpMirrorRecord all{{}, 40000, 40000, 40000, -5, -1, 0};
    EXPECT_EQ(invalidBoxes(all), (std::vector<int16_t>{1, 2, 0, 3, 4})) << "in the order checked";
}

} // namespace belrixtest
