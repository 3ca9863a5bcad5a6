// The channels' CPs between the device and the record: binding per channel, probing, reading,
// writing inside the mode bracket with only channel 1's group, and the record's check.
#include "DumbrelFixture.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"

#include "forms/ListView.h"

#include "Qor_IniFil.h"

#include <QFile>

namespace dumbreltest {

namespace {
// Takes a pointer to member, so one helper collects any of the record's fields over the channels,
// in channel order.
std::vector<int32_t> fieldOf(int32_t ChannelRecord::*field)
{
    std::vector<int32_t> values;
    for (const ChannelRecord &c : CpMirrorVar())
        values.push_back(c.*field);
    return values;
}
} // namespace

// Binds the CPs without running Display, so each test starts with bound objects and decides itself
// when to read or write.
class CpTransferTest : public DumbrelFixture {
protected:
    void SetUp() override
    {
        DumbrelFixture::SetUp();
        // The rows and texts Display sets up before it binds.
        frmMain();
        // These rows stand outside any list view, so their change callback does nothing. They must
        // exist before FetchCPs, which writes the object names into them.
        for (auto &row : gChannelRow())
            row = std::make_shared<forms::ListItem>([] {});
        gCommandText() = loadCommandTexts();
        setMainDialog(&dialog);
        FetchCPs();
        // GoogleTest skips the test body after a fatal failure in SetUp, so no test runs on a
        // failed binding.
        ASSERT_TRUE(reported.empty());
    }
};

TEST_F(CpTransferTest, EachChannelsCpsComeFromItsRegisteredObject)
{
    for (int i = 0; i < kChannelCount; ++i) {
        for (ChannelObjects *set : {&gIrGroupCp(), &gDimSpeedCp(), &gSwitchOffTimerCp()}) {
            ASSERT_TRUE((*set)[size_t(i)]) << i;
        }
        EXPECT_EQ(gDimSpeedCp()[size_t(i)]->get(6).toString(), kDimSpeed);
        EXPECT_EQ(gChannelRow()[size_t(i)]->subItem(1), QStringLiteral("IrChannel%1").arg(i + 1));
    }
    // Binding advances the splash bar by 5 for each channel, from 50 to 70.
    EXPECT_EQ(splashProgress(), (QStringList{"50", "55", "60", "65", "70"}));
    ReadSettings(1);
    // The record keeps raw values at 200 per percent, so 10000 is 50 %. Channel 4's 10199 is no
    // whole percent and must arrive unrounded.
    EXPECT_EQ(fieldOf(&ChannelRecord::DimSpeed), (std::vector<int32_t>{10000, 20000, 4000, 10199, 0}));
    EXPECT_EQ(fieldOf(&ChannelRecord::SwitchOffTimer), (std::vector<int32_t>{6000, 36000, 600, 18000, 0}));
    EXPECT_EQ(fieldOf(&ChannelRecord::IrGroup), (std::vector<int32_t>{2, 0, 1, 3, 6}));
    // Each channel read adds 20; the closing 0 resets the bar.
    EXPECT_EQ(dialog.progress, (std::vector<int16_t>{20, 40, 60, 80, 100, 0}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpTransferTest, AFailedObjectLookupLeavesItsChannelUnboundNeverBoundToTheLastOne)
{
    // SetUp has bound all channels already. Without this release, an old object of channel 3 could
    // pass for a new binding.
    releaseCps();
    // Channel 3's object cannot be had (its INI entry names no object): its lookup fails inside
    // the silent part of the binding.
    const QString ini = dir.filePath("broken.ini");
    QFile::copy(QStringLiteral(DUMBREL_SOURCE_DIR "/Dumbrel.ini"), ini);
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray text = f.readAll().replace("LNS_Reg_3=4", "LNS_Reg_3=99");
        f.resize(0);
        f.write(text);
    }
    library(plugIn().gIniFil).setIniFilename(ini);
    FetchCPs();
    // One report for each of channel 3's three CPs: group, dim speed and timer.
    EXPECT_EQ(reported, (std::vector<int32_t>{91, 91, 91})) << "only FetchCp's own reports of the unset object";
    EXPECT_FALSE(gDimSpeedCp()[2]);
    EXPECT_FALSE(gIrGroupCp()[2]);
    // Channel 4 is bound, so the failed lookup does not end the loop over the channels.
    EXPECT_TRUE(gDimSpeedCp()[3]);
    EXPECT_EQ(gChannelRow()[2]->subItem(2), "Not Connected");
}

TEST_F(CpTransferTest, TheGroupReadsAsTheLastTwoByteFieldsOfAnyWidth)
{
    // The same group once with a leading zero field and once as a single field; both must read as
    // 4.
    for (const QString &text : {QStringLiteral("0\t4"), QStringLiteral("4")}) {
        auto group = std::make_shared<ScriptObject>("ConfigProperty");
        group->defineProperty(9, "ValueFormat", Variant(QStringLiteral("")));
        group->defineProperty(5, "Value", Variant(text));
        group->defineProperty(6, "Name", Variant(kIrGroup));
        gIrGroupCp()[0] = group;
        // Cleared in each pass, so the 4 read in the first one cannot satisfy the second.
        CpMirrorVar()[0].IrGroup = 0;
        ReadSettings(1);
        EXPECT_EQ(CpMirrorVar()[0].IrGroup, 4) << text.toStdString();
    }
}

TEST_F(CpTransferTest, ARefusedProbeAsksForOneDownloadAndTheReadGoesOn)
{
    // Only the first get is refused. Channel 1's 10000 still arrives afterwards, and channel 5's
    // group shows that the read ran to the end.
    refuse("cp", deviceCp(1, kDimSpeed).id, "5", "get");
    ReadSettings(1);
    EXPECT_EQ(CpMirrorVar()[0].DimSpeed, 10000);
    EXPECT_EQ(CpMirrorVar()[4].IrGroup, 6);
    EXPECT_TRUE(reported.empty());
    QStringList downloads;
    for (const auto &row : model->journalRows())
        if (row.kind == "download")
            downloads << row.detail;
    EXPECT_EQ(downloads, QStringList{"2"});
}

TEST_F(CpTransferTest, WritesGoOutInOrderInsideTheModeBracketWithOnlyChannelOnesGroup)
{
    // A mode other than the 1 used for writing, so the last journal row proves that the former
    // mode is put back.
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    ReadSettings(1);
    // Each channel gets its own numbers, so a value sent to the wrong channel shows. Group 5 is
    // held by no channel of the device: if it turned up there, a group other than channel 1's
    // would have been sent.
    for (int i = 0; i < kChannelCount; ++i) {
        CpMirrorVar()[size_t(i)].DimSpeed = 1000 * (i + 1) + 1;
        CpMirrorVar()[size_t(i)].SwitchOffTimer = 600 * (i + 1);
        CpMirrorVar()[size_t(i)].IrGroup = 5;
    }
    CpMirrorVar()[0].IrGroup = 3;
    dialog.progress.clear();
    const size_t from = model->journalRows().size();
    EXPECT_TRUE(WriteSettings().failed().isEmpty());
    QStringList writes;
    const auto rows = model->journalRows();
    for (size_t r = from; r < rows.size(); ++r)
        if (rows[r].kind == "cp-write" || rows[r].kind == "system-mode")
            writes << rows[r].kind + ' ' + rows[r].detail;
    // Two mode rows, ten channel CPs and one group.
    ASSERT_EQ(writes.size(), 13) << writes.join('\n').toStdString();
    EXPECT_EQ(writes.front(), "system-mode 1");
    EXPECT_EQ(writes.back(), "system-mode 3");
    for (int i = 0; i < kChannelCount; ++i) {
        // The expected bytes are the number in hex, padded to four digits: 1001 is 03e9, so 03 E9
        // with the high byte first.
        EXPECT_EQ(deviceRaw(i + 1, kDimSpeed), QByteArray::fromHex(QByteArray::number(1000 * (i + 1) + 1, 16).rightJustified(4, '0')));
        EXPECT_EQ(deviceRaw(i + 1, kSwitchOffTimer), QByteArray::fromHex(QByteArray::number(600 * (i + 1), 16).rightJustified(4, '0')));
    }
    EXPECT_EQ(deviceRaw(1, kIrGroup), QByteArray("\x03", 1)) << "one field, taken by the 1-byte CP";
    for (int c = 2; c <= kChannelCount; ++c)
        EXPECT_NE(deviceRaw(c, kIrGroup), QByteArray("\x05", 1)) << c;
    // The ten channel CPs move the bar by 8 each, up to 80; then it goes to 100 and back to 0.
    EXPECT_EQ(dialog.progress, (std::vector<int16_t>{8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 100, 0}));
}

TEST_F(CpTransferTest, ARefusedWriteIsNamedWithItsChannelAndTheOthersStillGoOut)
{
    refuse("cp", deviceCp(3, kSwitchOffTimer).id, "5", "put");
    // Channel 5 comes after the refused write of channel 3, so its 7 on the device proves that the
    // sending went on.
    CpMirrorVar()[4].DimSpeed = 7;
    EXPECT_EQ(WriteSettings().failed(), QStringList{"SwitchOffTimer 3"});
    EXPECT_EQ(deviceRaw(5, kDimSpeed), QByteArray("\x00\x07", 2));
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpTransferTest, TheRangeCheckNamesTheBoxOfEveryFieldOutOfRange)
{
    // Both bounds are inclusive: 0 to 20000 for the dim speed, 0 to 36000 for the timer. The box
    // is the channel's index for the dim speed and 5 more for the timer, so channel index 4 with
    // both fields too high gives boxes 4 and 9.
    const struct {
        int channel;
        int32_t dimSpeed, switchOffTimer;
        std::vector<int16_t> boxes;
    } cases[] = {
        {0, 20000, 36000, {}},   {1, 20001, 36000, {1}}, {2, 20000, 36001, {7}},
        {4, 20001, 36001, {4, 9}}, {3, -1, 0, {3}},      {0, 0, -600, {5}},
    };
    for (const auto &c : cases) {
        // The other channels are zero and thus in range, so only the case's own channel can be
        // named.
        CpMirrorRecord r{};
        r[size_t(c.channel)].DimSpeed = c.dimSpeed;
        r[size_t(c.channel)].SwitchOffTimer = c.switchOffTimer;
        EXPECT_EQ(invalidBoxes(r), c.boxes) << c.channel << ' ' << c.dimSpeed << ' ' << c.switchOffTimer;
    }
}

} // namespace dumbreltest
