// The push buttons' CPs between the device and the record: what is read, checked and written, in
// which order and widths, and what a missing or refused CP leaves behind.
#include "GorvathFixture.h"

#include "M_Resources.h"

#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/StatusBar.h"

#include <QFile>
#include <QTextStream>

namespace gorvathtest {

namespace {
// Flattens both push buttons into one array, three places per button, so button index 1 starts at
// place 3 and its SwitchOffTimer is place 4. This is the order setDeviceValues takes, so an array
// written to the device can be compared directly with what arrives in the record.
std::array<int32_t, 6> recordValues()
{
    std::array<int32_t, 6> out{};
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonRecord &b = CpMirrorVar().button[size_t(i)];
        out[size_t(3 * i)] = b.DimSpeed;
        out[size_t(3 * i + 1)] = b.SwitchOffTimer;
        out[size_t(3 * i + 2)] = b.ToggleSwitch;
    }
    return out;
}
// Panel index 1 holds the transfer's message. The tests use it to tell a completed transfer from
// one that left something out.
QString statusText() { return frmMain().StatusBar().panels()[1].get("Text").toString(); }
} // namespace

using CpTransfer = GorvathFixture;

TEST_F(CpTransfer, BothPushButtonsAreReadRawIntoTheRecordWithTheirProgress)
{
    // The values reach the top of both widths: 65535 fills a 2-byte CP and 255 a 1-byte one.
    // Reading either as signed would put -1 in the record.
    setDeviceValues({10000, 6000, 1, 65535, 36000, 255});
    frmMain_Form &form = display();
    // No sign is applied: a 1-byte 255 stays 255, a 2-byte 65535 stays 65535.
    EXPECT_EQ(recordValues(), (std::array<int32_t, 6>{10000, 6000, 1, 65535, 36000, 255}));
    EXPECT_EQ(splashProgress(), (QStringList{"60", "70", "100"}));
    EXPECT_EQ(statusText(), "Finished !");
    EXPECT_TRUE(form.enabled());
    EXPECT_EQ(journalKinds("download"), QStringList{}) << "a retrieve never asks the device to download";
}

TEST_F(CpTransfer, OutOfRangeValuesStayInTheRecordAndAreMarkedWithOneMessage)
{
    // The first row holds the highest valid values, 20000 for DimSpeed and 36000 for
    // SwitchOffTimer, and one more is already out of range. Boxes 0 and 1 show the two DimSpeeds,
    // boxes 2 and 3 the two SwitchOffTimers, so 20001 at place 3 marks TextBox1.
    const struct {
        std::array<int32_t, 6> raw;
        std::vector<QString> red; // "TextBox0", "ctrCheckBox1", ...
    } cases[] = {
        {{20000, 36000, 1, 0, 0, 0}, {}},
        {{20001, 36001, 2, 0, 0, 0}, {"TextBox0", "TextBox2", "ctrCheckBox0"}},
        {{0, 0, 0, 20001, 0, 255}, {"TextBox1", "ctrCheckBox1"}},
        {{0, 0, 0, 0, 36001, 1}, {"TextBox3"}},
    };
    display();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.red.size());
        setDeviceValues(c.raw);
        // ReadSettings fills the record, SetGeneralControls copies it to the controls, and
        // CheckValues below judges the result.
        gorvath::ReadSettings(1);
        device().SetGeneralControls();
        // The colours and messages are cleared after filling, so a mark seen below comes from this
        // call of CheckValues and not from the case before or from display.
        for (int16_t i = 0; i < 4; ++i)
            box(i).setForeColor(0);
        for (int16_t i = 0; i < 2; ++i)
            toggle(i).setForeColor(0);
        dialogs->clear();
        EXPECT_EQ(device().CheckValues().isTrue(), c.red.empty());
        EXPECT_EQ(recordValues(), c.raw) << "the check only marks";
        std::vector<QString> red;
        for (int16_t i = 0; i < 4; ++i)
            if (box(i).foreColor() == kRed)
                red.push_back(QStringLiteral("TextBox%1").arg(i));
        for (int16_t i = 0; i < 2; ++i)
            if (toggle(i).foreColor() == kRed)
                red.push_back(QStringLiteral("ctrCheckBox%1").arg(i));
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(messages(), c.red.empty() ? QStringList{}
                                            : QStringList{"One or more values read are out of range !||Please check the red marked values."});
        if (!c.red.empty()) {
            EXPECT_EQ(dialogs->last().icon, 16);
            EXPECT_EQ(dialogs->last().title, frmMain().caption());
        }
    }
}

TEST_F(CpTransfer, SendWritesTheSixCpsInOrderWhileTheModeIsOne)
{
    display();
    // The record is set directly, without the controls, so the expected bytes follow from these
    // numbers alone. Two-byte CPs go out high byte first: 20000 is 4e 20, 600 is 02 58 and 36000
    // is 8c a0.
    CpMirrorVar().button = {ButtonRecord{20000, 600, 1}, ButtonRecord{200, 36000, 0}};
    // Calling back() on an empty journal would be undefined, hence the fallback to 0. The id is
    // taken just before the send, so rows written while the dialog opened are not counted.
    const qint64 from = model->journalRows().empty() ? 0 : model->journalRows().back().id;
    EXPECT_TRUE(gorvath::WriteSettings().failed().isEmpty());
    EXPECT_EQ(cpWrites(from), (QStringList{"PushButton1/DimSpeed 4e 20", "PushButton1/SwitchOffTimer 02 58",
                                           "PushButton1/ToggleSwitch 01", "PushButton2/DimSpeed 00 c8",
                                           "PushButton2/SwitchOffTimer 8c a0", "PushButton2/ToggleSwitch 00"}));
    QStringList modes;
    for (const auto &r : model->journalRows(from))
        if (r.kind == "system-mode")
            modes << r.detail;
    EXPECT_EQ(modes, (QStringList{"1", "0"})) << "set around the writes, then the mode Display left";
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_EQ(statusText(), "Finished !");
}

TEST_F(CpTransfer, AWriteTheDeviceRefusesIsNamedAndTheOthersStillGoOut)
{
    display();
    CpMirrorVar().button[1].SwitchOffTimer = 600;
    // The fault covers "put" for this one CP, so display could read it before and the other five
    // writes still succeed. The failed list names it as block and CP joined by a dot.
    refuse("cp", deviceCp(1, "SwitchOffTimer").id, "5", "put");
    const qint64 from = model->journalRows().back().id;
    EXPECT_EQ(gorvath::WriteSettings().failed(), QStringList{"PushButton2.SwitchOffTimer"});
    EXPECT_EQ(cpWrites(from).size(), 5);
    EXPECT_TRUE(reported.empty()) << "a send reports nothing itself";
    EXPECT_NE(statusText(), "Finished !");
    EXPECT_TRUE(frmMain().enabled());
}

// A CP the INI file lacks stays unbound: it is reported once when bound, its reads are passed
// over, and the dialog is enabled and usable after every read.
class CpTransferMissingIni : public GorvathFixture {
protected:
    // The shortened INI file must exist, and iniPath must point to it, before the base SetUp runs.
    // The removed text includes the line end and must match exactly, or ToggleSwitch would stay
    // bound and the test would check nothing. Closing the file flushes it before it is read
    // through its path.
    void SetUp() override
    {
        QFile in(QStringLiteral(GORVATH_SOURCE_DIR "/Gorvath.ini"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QString ini = QString::fromUtf8(in.readAll()).remove(QStringLiteral("ToggleSwitch=3\n"));
        ASSERT_TRUE(dir.isValid());
        QFile out(dir.filePath("Gorvath.ini"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ini.toUtf8());
        out.close();
        demoPlugIn().iniPath = out.fileName();
        GorvathFixture::SetUp();
    }
};

TEST_F(CpTransferMissingIni, ACpMissingFromTheIniLeavesTheDialogUsable)
{
    // The other CPs must still come through: 400 / 200 shows as 2 in box 0, and 1800 / 600 shows
    // as 3 in box 3.
    setDeviceValues({400, 1200, 1, 600, 1800, 1});
    frmMain_Form &form = display();
    EXPECT_EQ(reported, (std::vector<int32_t>{10000, 10000})) << "one report per push button";
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(form.enabled());
    EXPECT_EQ(box(0).text(), "2");
    EXPECT_EQ(box(3).text(), "3");
    // Clearing the two reports from binding lets the second read show that passing over an unbound
    // CP adds no report of its own.
    reported.clear();
    gorvath::ReadSettings(1);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(form.enabled());
    EXPECT_EQ(statusText(), "Finished !");
}

TEST_F(CpTransfer, AReadLeftAfterAnErrorGivesTheDialogBack)
{
    display();
    // Here the CP is bound but its read fails, unlike the missing INI entry above. The error is
    // reported, yet the dialog must be enabled again and the status must still reach its final
    // text, or the user would be locked out.
    refuse("cp", deviceCp(0, "SwitchOffTimer").id, "5", "get");
    reported.clear();
    gorvath::ReadSettings(1);
    EXPECT_FALSE(reported.empty());
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_EQ(statusText(), "Finished !");
}

TEST_F(CpTransfer, TheStringLoaderPicksPartsAndReportsAMissingText)
{
    // The part is passed by reference: 0 selects the first alternative and comes back as 1. Text
    // 1101 has seven alternatives, so part 8 yields an empty string without a report, whereas text
    // 1237 is absent altogether and is reported.
    int16_t part = 0;
    EXPECT_EQ(gLoadResString(1101, part), "Setting OFF");
    EXPECT_EQ(part, 1) << "written back";
    part = 8;
    EXPECT_EQ(gLoadResString(1101, part), "");
    EXPECT_TRUE(reported.empty()) << "a part beyond the alternatives is no error";
    EXPECT_EQ(gLoadResString(1420, 1), "One or more values read are out of range !\r\n\r\nPlease check the red marked values.");
    EXPECT_EQ(gLoadResString(1237, 1), "");
    EXPECT_EQ(reported.size(), 1u) << "a missing text is reported";
}

} // namespace gorvathtest
