// The light sensor's dialog as the command handling opens it on each template's sensor, driven
// through its controls.
#include "SensorFixture.h"

#include "ParameterFile.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/MenuBar.h"
#include "forms/TabStrip.h"
#include "forms/UserInput.h"
#include "lns/NetworkModel.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

using namespace esquortest;
using namespace esquorsupport;

namespace {
constexpr int32_t kRed = 255;
}

class DialogTest : public SensorFixture {
protected:
    // Calls the lost-focus handler directly, so a box is checked and corrected without a real
    // change of focus.
    void leave(int16_t i) { device().TextBox_LostFocus(i); }
};

// What one template's dialog must look like on opening; box3 is the text of the field calibration
// box, empty on the site sensor.
struct LayoutCase {
    const char *device;
    float formHeight, buttonTop;
    bool diode;
    int32_t maxLength;
    const char *label3, *unit, *box3;
};
void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.device; }
class LayoutTest : public DialogTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, EachTemplateGetsItsLayout)
{
    const LayoutCase &c = GetParam();
    open(c.device);
    frmMain_Form &form = display();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.caption(), QString(c.device) + " / LightSensor");
    EXPECT_EQ(form.height(), c.formHeight);
    EXPECT_EQ(form.width(), 4800);
    EXPECT_EQ(form.CommandButton(3).top(), c.buttonTop);
    EXPECT_EQ(form.control("fraDiodeCalib").visible(), c.diode);
    // Five characters fit the site layout's limit of 65535, four the other layouts' 3000.
    EXPECT_EQ(box(3).maxLength(), c.maxLength);
    EXPECT_EQ(form.ctl<forms::Label>("Label", 3).caption(), c.label3);
    EXPECT_EQ(form.ctl<forms::Label>("lblCalibDim").caption(), c.unit);
    // These are shown values: with the factors 2, 10 and 10 they stand for 10, 10 and 600 in the
    // record.
    EXPECT_EQ(box(0).text(), "5");
    EXPECT_EQ(box(1).text(), "1");
    EXPECT_EQ(box(2).text(), "60");
    EXPECT_EQ(box(3).text(), c.box3);
    EXPECT_EQ(form.ctl<forms::TextBox>("txtOpLightValue").text(), "N.C.");
    EXPECT_FALSE(form.changedFlag());
    EXPECT_FALSE(form.control("fraAdvanced").visible());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(reported.empty());
    // The pages, advanced, as the README shows them.
    forms::UserInput::click(form.ActiveBar(), "MainAdvanced");
    form.screenshot(QStringLiteral("page1-configuration-") + QString(c.device).toLower());
}

// The last two rows differ only in size: the compact form is 450 lower and its buttons sit 450
// higher.
INSTANTIATE_TEST_SUITE_P(
    Templates, LayoutTest,
    ::testing::Values(LayoutCase{kSiteSensor, 4905, 3740, true, 5, "Site Calibration", "[Lux]", ""},
                      LayoutCase{kReflectionSensor, 4820, 3280, false, 4, "Conversion Factor", "[Lux/Volt]", "200"},
                      LayoutCase{kCompactSensor, 4370, 2830, false, 4, "Conversion Factor", "[Lux/Volt]", "200"}));

// Covers both ways of leaving a box: a value outside the entry range is moved to the nearest limit
// with a message, while an empty calibration is left alone.
TEST_F(DialogTest, LeavingABoxCorrectsItAndTheCalibrationsMayStayEmpty)
{
    open(kSiteSensor);
    display();
    box(0).setText("150");
    leave(0);
    EXPECT_EQ(box(0).text(), "100");
    // The corrected value reaches the record too, in device units: 100 x 2 = 200.
    EXPECT_EQ(CpMirrorVar()[MinDeltaLevel], 200);
    box(3).setText("");
    leave(3);
    box(5).setText("");
    leave(5);
    EXPECT_EQ(box(3).text(), "");
    // An empty box that may not stay empty counts as 0, which is below the minimum of 1, so it
    // becomes 1 and the record gets 1 x 10 = 10.
    box(1).setText("");
    leave(1);
    EXPECT_EQ(box(1).text(), "1");
    EXPECT_EQ(CpMirrorVar()[MinSendTime], 10);
    // The whole list is compared, so emptying boxes 3 and 5 must not have added a message.
    EXPECT_EQ(messages(), (QStringList{
                              "The value 150 % is too high. The valid range is from 0 up to 100 %.||Transmit on Delta is set to 100 %.",
                              "The value 0 sec is too low. The valid range is from 1 up to 100 sec.||Min Transmission Period is set to 1 sec.",
                          }));
}

// The two ranges of a box differ here: a raw 5 shows as 5 / 10 = .5, below the entry minimum of 1
// and so red, yet the record check accepts 1 to 1000 and lets it pass.
TEST_F(DialogTest, AHalfSecondShowsRedYetMaySend)
{
    open(kReflectionSensor);
    // The length is given because the first byte is zero and would otherwise end the string.
    setCpRaw("MinSendTime", QByteArray("\x00\x05", 2));
    display();
    EXPECT_EQ(box(1).text(), ".5");
    EXPECT_EQ(box(1).foreColor(), kRed);
    EXPECT_TRUE(device().CheckValues().isTrue());
    EXPECT_TRUE(messages().isEmpty());
}

class BracketTest : public DialogTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(BracketTest, SendWritesInsideTheModeBracketOnlyWithTheReflectionCp)
{
    const char *sensorName = GetParam();
    open(sensorName);
    display();
    // A mode other than the bracket's own lets the check further down tell a restored mode from
    // one left behind.
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    box(2).setText("120");
    // Taken after the mode was put, so that row is not counted as part of the send.
    const int64_t from = lastJournalId();
    device().WriteParameters();
    const QStringList writes = writesSince(from);
    // 120 sec x 10 = 1200, which is 04 b0.
    EXPECT_TRUE(writes.contains("cp-write MaxSendTime 04 b0")) << writes.join('\n').toStdString();
    const bool bracket = QString(sensorName) == kReflectionSensor;
    EXPECT_EQ(writes.filter("system-mode").size(), bracket ? 2 : 0) << writes.join('\n').toStdString();
    // Two mode rows alone would not prove a bracket; being first and last puts the parameter
    // writes between them.
    if (bracket) {
        EXPECT_TRUE(writes.first().startsWith("system-mode")) << writes.first().toStdString();
        EXPECT_TRUE(writes.last().startsWith("system-mode")) << writes.last().toStdString();
    }
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 3);
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().enabled());
}

INSTANTIATE_TEST_SUITE_P(Templates, BracketTest, ::testing::Values(kReflectionSensor, kSiteSensor));

// One value too wide for its item. With box at 0 or above, text is typed there; with -1, raw is
// put straight into the record field, as no typing is involved.
struct WideCase {
    const char *device;
    int16_t box;
    const char *text;
    int field;
    int32_t raw;
};
void PrintTo(const WideCase &c, std::ostream *os) { *os << c.device << " box " << c.box << " field " << c.field; }
class WidthTest : public DialogTest, public ::testing::WithParamInterface<WideCase> {};

// None of these fields has a record range in valueBox, so the refusal has to come from the width:
// 70000 is above 65535 and, cut to two bytes, would go out as 4464.
TEST_P(WidthTest, ValuesBeyondTheirTwoBytesAreRefusedAndNothingIsWritten)
{
    const WideCase &c = GetParam();
    open(c.device);
    display();
    if (c.box >= 0)
        box(c.box).setText(c.text); // Send from the menu while the focus is still in the box
    else
        CpMirrorVar()[c.field] = c.raw;
    const int64_t from = lastJournalId();
    device().WriteParameters();
    EXPECT_TRUE(writesSince(from).isEmpty()) << writesSince(from).join('\n').toStdString();
    // Stops here when there is no message, since last() needs a list that is not empty.
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "One or more values read are out of range !||Please check the red marked values.");
}

INSTANTIATE_TEST_SUITE_P(Fields, WidthTest,
                         ::testing::Values(WideCase{kReflectionSensor, -1, "", ReflectionFactor, 70000}, // from a file
                                           WideCase{kSiteSensor, 3, "70000", FieldCalibration, 0},
                                           WideCase{kSiteSensor, 5, "70000", FactoryCalibration, 0}));

// The box shows less than the device holds, so a send that worked the value out from the text
// would write 50 x 200 = 10000 and lose the half percent.
TEST_F(DialogTest, TheHiddenReflectionIsSentBackAsTheDeviceHoldsIt)
{
    open(kReflectionSensor);
    setCpRaw("ReflectionFactor", QByteArray("\x27\x74", 2)); // 10100: 50.5 %
    display();
    EXPECT_EQ(box(4).text(), "50");
    device().WriteParameters();
    EXPECT_EQ(cp("ReflectionFactor").raw, QByteArray("\x27\x74", 2));
}

TEST_F(DialogTest, AFailedCpWriteIsNamedAndTheChangeStays)
{
    open(kReflectionSensor);
    display();
    // Set after the dialog has opened and for writes alone, so the reads still succeed and only
    // the send meets it.
    model->addFault(lns::FaultRow{0, "cp", cp("MaxSendTime").id, "5", "put", 70, -1});
    box(2).setText("120");
    device().WriteParameters();
    // One message may name the CP, and the change flag stays set so that the value can be sent
    // again.
    EXPECT_EQ(messages().filter("MaxSendTime").size(), 1);
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().enabled());
}

// A sensor none of whose CPs can be read: the boxes showing them are marked, a send writes only
// what the user typed and names the CPs it left out once. The zeros standing in for the unread
// values are outside their ranges: they are not checked, since they are not sent.
TEST_F(DialogTest, AnUnreadableSensorGetsOnlyTheTypedValueAndTheRestIsNamedOnce)
{
    open(kReflectionSensor);
    // The id 0 covers the CPs as a whole instead of a single one. It must be in place before
    // display(), which reads them, and it leaves writes working.
    model->addFault(lns::FaultRow{0, "cp", 0, "5", "get", 70, -1});
    display();
    ASSERT_FALSE(reported.empty());
    // Gives the indexes of the red boxes in rising order, so the lists below can be compared
    // directly.
    auto marked = [&] {
        QList<int> out;
        for (int16_t i = 0; i < 6; ++i)
            if (box(i).foreColor() == kRed)
                out << i;
        return out;
    };
    EXPECT_EQ(marked(), (QList<int>{0, 1, 2, 3, 4}));

    // Typing clears the mark of this box alone; the value goes out as 2 x 10 = 20, which is 00 14.
    box(1).setText("2");
    EXPECT_EQ(marked(), (QList<int>{0, 2, 3, 4}));
    const int64_t from = lastJournalId();
    device().WriteParameters();
    // The filter drops the system-mode rows, which this sensor's send adds around its writes.
    EXPECT_EQ(writesSince(from).filter("write"), QStringList{"cp-write MinSendTime 00 14"});
    ASSERT_EQ(messages().size(), 1) << messages().join('\n').toStdString();
    EXPECT_EQ(messages()[0], "Some Parameters were not sent to LightSensor, since their values could not be read from "
                             "it :||MinDeltaLevel, MaxSendTime, ReflectionFactor, FieldCalibration||Retrieve them "
                             "again, enter them or load a Parameter File to send them.");
}

TEST_F(DialogTest, ASendLeftThroughTheErrorManagerGivesTheDialogAndModeBack)
{
    open(kReflectionSensor);
    display();
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    // A single failing read, added once the dialog is filled, so it strikes during the send and
    // not on opening.
    model->addFault(lns::FaultRow{0, "cp", cp("MaxSendTime").id, "5", "get", 70, 1});
    answer = 2;
    device().WriteParameters();
    EXPECT_FALSE(reported.empty());
    // Leaving midway must still undo what the send had set: the form takes input again, the
    // pointer is the default and the mode is back at 3.
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_EQ(frmMain().mousePointer(), 0);
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 3);
}

TEST_F(DialogTest, RetrieveReadsWithTheDialogDisabled)
{
    open(kReflectionSensor);
    display();
    std::vector<bool> enabled;
    // Samples the form's state at the moment the trace names ReadSettings, because after
    // ReadParameters returns the form is enabled again.
    setTraceHook([&](const QString &t) {
        if (t.contains("ReadSettings"))
            enabled.push_back(frmMain().enabled());
    });
    device().ReadParameters();
    // The hook refers to local variables, so it is removed before they go out of scope.
    setTraceHook({});
    EXPECT_EQ(enabled, std::vector<bool>{false});
    EXPECT_TRUE(frmMain().enabled());
}

TEST_F(DialogTest, TheLightLevelIsShownForItsTagOnly)
{
    open(kSiteSensor);
    display();
    // Read as a signed number these two bytes would be -5536.
    setNvRaw("nvoLuxLevel", QByteArray("\xEA\x60", 2)); // 60000: unsigned
    // The new value is already in the NV, so the unchanged text shows that the tag decides whether
    // the box is refreshed.
    device().lns_OnNetworkVariableUpdate(999);
    auto &level = frmMain().ctl<forms::TextBox>("txtOpLightValue");
    EXPECT_EQ(level.text(), "N.C.");
    device().lns_OnNetworkVariableUpdate(1000);
    EXPECT_EQ(level.text(), "60000");
    // A live reading is not an edit and must not offer itself for sending.
    EXPECT_FALSE(frmMain().changedFlag());
    frmMain().tbs().select(2);
    frmMain().screenshot(QStringLiteral("page2-operation"));
}

TEST_F(DialogTest, AParameterFileKeepsItsReservedFieldAndEmptiesTheFactoryBox)
{
    open(kSiteSensor);
    display();
    const QString fresh = dir.filePath("fresh.dat");
    WriteParameterFile(fresh);
    // 199 bytes come before the seven record fields of four bytes each: 199 + 28 = 227.
    EXPECT_EQ(QFileInfo(fresh).size(), 227);

    // Neither value can be seen in a box after loading, so the record itself has to carry them
    // through the file.
    CpMirrorVar()[Reserved] = 4711;
    CpMirrorVar()[FactoryCalibration] = 900;
    const QString saved = dir.filePath("saved.dat");
    WriteParameterFile(saved);

    box(5).setText("300");
    // The typed 300 counts as a change, so loading asks first; 6 is the Yes answer, and the file
    // name follows it.
    dialogs->answer(6); // load over the typed value
    dialogs->answerFile(saved);
    frmMain().LoadParameters();
    EXPECT_EQ(CpMirrorVar()[Reserved], 4711);
    EXPECT_EQ(CpMirrorVar()[FactoryCalibration], 900);
    // The record holds 900 but the box is empty, and with an empty box the send leaves the factory
    // calibration out.
    EXPECT_EQ(box(5).text(), "");
    const int64_t from = lastJournalId();
    device().WriteParameters();
    EXPECT_TRUE(writesSince(from).filter("nviFactoryCalib").isEmpty());
}

TEST_F(DialogTest, EachAdvancedClickFlipsTheMarkAndTheFrame)
{
    open(kSiteSensor);
    display();
    auto &tool = frmMain().ActiveBar().tool("MainMenu", "MainAdvanced");
    // Three clicks show a real toggle: a click that only switched on would fail at the second, and
    // mark and frame are compared each time so they cannot drift apart.
    for (bool expected : {true, false, true}) {
        forms::UserInput::click(frmMain().ActiveBar(), "MainAdvanced");
        EXPECT_EQ(tool.checked, expected);
        EXPECT_EQ(frmMain().control("fraAdvanced").visible(), expected);
    }
}

TEST_F(DialogTest, AnUpDownPressStepsItsBoxWhileTheFocusStaysWhereItWas)
{
    open(kReflectionSensor);
    frmMain_Form &form = display();
    // A widget gets the focus only in an active window, so the form has to be exposed and
    // activated before setFocus() can work.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
    QApplication::setActiveWindow(form.window());
    // The focus is put in a box other than the one being stepped, so a press that moved it would
    // show.
    box(0).setFocus();
    ASSERT_TRUE(box(0).hasFocus());
    forms::Control &upDown = form.control("ctrUpDown", 2);
    const float x = upDown.width() / 2, y = upDown.height() / 4; // the upper half
    upDown.raiseMouse(0, 1, 0, x, y);
    upDown.raiseMouse(2, 1, 0, x, y);
    // One step up from the 60 the dialog opens with.
    EXPECT_EQ(box(2).text(), "61");
    EXPECT_TRUE(box(0).hasFocus());
    EXPECT_FALSE(box(2).hasFocus());
}
