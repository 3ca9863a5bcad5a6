// The light sensor's CPs and NVs between the device and the record, in each template's layout.
#include "SensorFixture.h"

#include "DemoDialogTest.h"

#include "MainDialogLink.h"

#include "automation/ClassRegistry.h"
#include "lns/NetworkModel.h"

#include "Qor_StrUtl.h"

using namespace esquortest;
using namespace esquorsupport;

// Runs the transfers with a recording dialog in the place of the real form, so that progress
// values can be checked. Each test calls bind() first, because reading and writing need the CP
// references that FetchCPs stores.
class TransferTest : public SensorFixture {
protected:
    void bind(const QString &device)
    {
        open(device);
        setMainDialog(&recording);
        FetchCPs();
        // Without the reflection CP the reflection and the factory calibration travel through NVs,
        // so items 2 and 3 of the object's NV collection are bound here. With the CP, these two
        // references stay as they are.
        if (!sensor().gReflectionCpFound.isTrue()) {
            Args two{Variant(int16_t(2))}, three{Variant(int16_t(3))};
            ObjectRef nvs = plugIn().gLonMarkObject->get(11).toObject();
            sensor().nv2 = nvs->get(4, two).toObject();
            sensor().nv3 = nvs->get(4, three).toObject();
        }
    }
    void TearDown() override
    {
        // The link to the recording dialog is cut before the base class closes the session.
        setMainDialog(nullptr);
        SensorFixture::TearDown();
    }
    plugintest::RecordingDialog recording;
};

TEST(Esquor, DecPairToTabStringGivesTwoWordsMostSignificantByteFirst)
{
    // No fixture prepares this test, so the string library is put into the plug-in state by hand
    // and the state is reset at the end.
    plugIn().gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    struct Case {
        int32_t first, second;
        // Each number gives its high byte, then its low byte: 300 is 1 * 256 + 44, hence "1" and
        // "44". The last byte has no TAB after it.
        const char *text;
    } cases[] = {{0, 1, "0\t0\t0\t1"}, {300, 1, "1\t44\t0\t1"}, {65535, 0, "255\t255\t0\t0"}};
    for (const Case &c : cases)
        EXPECT_EQ(DecPairToTabString(c.first, c.second), c.text) << c.first;
    resetPlugIn();
}

TEST(Esquor, TheLayoutFollowsTheReflectionCpAndTheSecondTemplateExactly)
{
    // Without the CP, even a matching device id leads to site calibration. With it, only exactly
    // this text selects the compact layout; a different last byte or lower-case digits fall back
    // to the conversion factor.
    const QString second = "9F:FF:F1:05:60:01:04:02";
    struct Case {
        bool found;
        const char *deviceId;
        Layout layout;
    } cases[] = {
        {false, "9F:FF:F1:05:60:01:04:02", Layout::SiteCalibration},
        {true, "9F:FF:F1:05:60:01:04:02", Layout::CompactConversionFactor},
        {true, "9F:FF:F1:05:60:01:04:03", Layout::ConversionFactor},
        {true, "9f:ff:f1:05:60:01:04:02", Layout::ConversionFactor}, // case counts
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseLayout(c.found, c.deviceId, second), c.layout) << c.deviceId;
}

TEST_F(TransferTest, WithoutTheReflectionCpNv2CarriesTheReflectionAndNothingIsReported)
{
    bind(kSiteSensor);
    EXPECT_FALSE(sensor().gReflectionCpFound.isTrue());
    // The high byte comes first: 0x27 * 256 + 0x74 is 9984 + 116.
    setNvRaw("nviReflection", QByteArray("\x27\x74", 2)); // 10100
    ReadSettings();
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(sensor().gNvAccessError.isTrue());
    const CpMirrorRecord &r = CpMirrorVar();
    EXPECT_EQ(r[ReflectionFactor], 10100);
    EXPECT_EQ(r[FieldCalibration], 500);
    EXPECT_EQ(r[MinDeltaLevel], 10);
    EXPECT_EQ(r[MaxSendTime], 600);
    EXPECT_EQ(recording.progress.back(), 100);
    // The splash window was installed by open(), so this list covers binding and reading together.
    EXPECT_EQ(splash->setsOf("QorSplashProgressBarValue").join(','),
              "QorSplashProgressBarValue=60,QorSplashProgressBarValue=68,QorSplashProgressBarValue=75,"
              "QorSplashProgressBarValue=85,QorSplashProgressBarValue=95");
}

TEST_F(TransferTest, SiteCalibrationWritesTheCalibrationsOnlyWhenTyped)
{
    bind(kSiteSensor);
    ReadSettings();
    // Values are written high byte first: 300 becomes 01 2c and 1234 becomes 04 d2. The factory
    // calibration goes out as the pair 300 and 1, hence 01 2c 00 01. The reflection is written in
    // both cases, typed or not.
    CpMirrorVar()[ReflectionFactor] = 300;
    CpMirrorVar()[FieldCalibration] = 1234;
    CpMirrorVar()[FactoryCalibration] = 300;
    struct Case {
        bool fieldTyped, factoryTyped;
        QStringList writes;
    } cases[] = {
        {false, false, {"cp-write MinDeltaLevel 0a", "cp-write MinSendTime 00 0a", "cp-write MaxSendTime 02 58",
                        "nv-write nviReflection 01 2c"}},
        {true, true, {"cp-write MinDeltaLevel 0a", "cp-write MinSendTime 00 0a", "cp-write MaxSendTime 02 58",
                      "nv-write nviReflection 01 2c", "nv-write nviFactoryCalib 01 2c 00 01", "cp-write FieldCalibration 04 d2"}},
    };
    for (const Case &c : cases) {
        // Taking the journal's last id before each write keeps the rows of the previous case out
        // of the comparison.
        const int64_t from = lastJournalId();
        EXPECT_TRUE(WriteSettings(c.fieldTyped, c.factoryTyped).failed().isEmpty());
        EXPECT_EQ(writesSince(from), c.writes) << c.fieldTyped;
        EXPECT_FALSE(sensor().gNvAccessError.isTrue());
    }
}

TEST_F(TransferTest, WithTheReflectionCpATypedFieldCalibrationIsWrittenTwice)
{
    bind(kReflectionSensor);
    ASSERT_TRUE(sensor().gReflectionCpFound.isTrue());
    ReadSettings();
    EXPECT_EQ(CpMirrorVar()[ReflectionFactor], 10000);
    // The factory calibration counts as typed in both rounds, yet no NV may be written in this
    // layout. Only the field calibration's flag changes, and with it the number of its writes and
    // of the progress value 95.
    for (bool typed : {true, false}) {
        const int64_t from = lastJournalId();
        // Cleared in each round, since the count of 95 must belong to this write alone.
        recording.progress.clear();
        WriteSettings(typed, true);
        const QStringList writes = writesSince(from);
        EXPECT_EQ(writes.filter("FieldCalibration").size(), typed ? 2 : 1);
        EXPECT_EQ(writes.filter("ReflectionFactor"), QStringList{"cp-write ReflectionFactor 27 10"});
        EXPECT_TRUE(writes.filter("nv-write").isEmpty());
        EXPECT_EQ(std::count(recording.progress.begin(), recording.progress.end(), 95), typed ? 2 : 1);
    }
}

TEST_F(TransferTest, AnUnreadableMinDeltaLevelAsksForADownloadAndTheRestIsRead)
{
    bind(kReflectionSensor);
    // The fault lasts for two reads: the probe's, which leads to the download, and then the one of
    // ReadSettings itself, which is reported as error 70. The other CPs are not affected.
    model->addFault(lns::FaultRow{0, "cp", cp("MinDeltaLevel").id, "5", "get", 70, 2});
    ReadSettings();
    QStringList kinds;
    for (const auto &row : model->journalRows())
        kinds << row.kind;
    EXPECT_EQ(kinds.filter("download").size(), 1);
    EXPECT_EQ(kinds.filter("call-39").size(), 1);
    EXPECT_EQ(reported, std::vector<int32_t>{70}); // the read itself is reported
    EXPECT_EQ(CpMirrorVar()[MaxSendTime], 600);
    EXPECT_EQ(CpMirrorVar()[ReflectionFactor], 10000);
    EXPECT_EQ(sensor().cps[CpMinDeltaLevel]->get(9).toString() == "RAW", false); // the probe gave it back
}

TEST_F(TransferTest, AFailedNvAccessIsCollectedNotReported)
{
    bind(kSiteSensor);
    // The fault is used up by one read, so the second ReadSettings succeeds. That round also shows
    // that the error flag is cleared by a new read and does not stick.
    model->addFault(lns::FaultRow{0, "nv", nvId("nviReflection"), "20", "get", 70, 1});
    ReadSettings();
    EXPECT_TRUE(sensor().gNvAccessError.isTrue());
    EXPECT_TRUE(reported.empty());
    ReadSettings();
    EXPECT_FALSE(sensor().gNvAccessError.isTrue());
}

TEST_F(TransferTest, AFailedCpWriteIsNamedOnceAlthoughWrittenTwice)
{
    bind(kReflectionSensor);
    // This fault does not run out, so both writes of the typed calibration fail, and the result
    // must still hold the name a single time.
    model->addFault(lns::FaultRow{0, "cp", cp("FieldCalibration").id, "5", "put", 70, -1});
    EXPECT_EQ(WriteSettings(true, false).failed(), QStringList{"FieldCalibration"});
}
