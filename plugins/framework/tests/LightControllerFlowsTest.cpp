/*
 * Runs the display, update and send flows shared by the light controllers, with the transfer of
 * the CPs replaced by entries in a log. The test controller hands the page work to an ordinary
 * test device and keeps the flows of its base class, which are what is tested. A test installs a
 * controller, displays the main dialog and then calls a flow. What happened is read from two logs,
 * the controller's for its own steps and the server's for network access, and from the dialog
 * itself.
 */
#include "LightControllerFlows.h"
#include "RecordingSplash.h"
#include "ShellFixture.h"

#include "forms/Labels.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

#include <QRegularExpression>

using namespace fwtest;

namespace {
// A light controller on the test device: the test device's pages, and CP transfers that log what
// the flows asked of them. Its lamp boxes are TextBox 0 and 1.
struct TestLightController : LightControllerHooks {
    explicit TestLightController(LightController c) : LightControllerHooks(c) {}
    TestDevice pages;
    QStringList log;
    QStringList failing;

    void designPages(frmMain_Form &form) override { pages.designPages(form); }
    void SetGeneralControls() override
    {
        log << "SetGeneralControls";
        pages.SetGeneralControls();
    }
    VbBool CheckValues() override { return pages.CheckValues(); }
    void StepControl(int16_t Index, VbBool Up) override { pages.StepControl(Index, Up); }
    // Text put in a lamp box sets off no device code, so a test can write a marker there and see
    // what the flow alone made of it.
    void TextBox_Change(int16_t) override {}
    void TextBox_LostFocus(int16_t) override {}
    void recordFields(RecordVisitor &v) override { pages.recordFields(v); }

    void FetchCPs() override { log << "FetchCPs"; }
    QStringList ReadSettings() override
    {
        log << "ReadSettings";
        return {};
    }
    CpWriteResults WriteSettings() override
    {
        log << "WriteSettings";
        CpWriteResults results;
        // Names put in `failing` by a test become failed writes. The others are not noted at all.
        for (const QString &cp : failing)
            results.note(CpWrite::Failed, cp);
        return results;
    }
    // Takes the write results at their word instead of comparing values, so the CPs named in the
    // message are those in `failing`.
    QStringList cpsNotHolding(const CpWriteResults &written) override { return written.failed(); }
};

// The two light controllers: the first sets the device's mode and shows an unreadable lamp value
// as off, the second does neither.
const LightController kSetsModeShowsOff{1, 1000, true, 0, 1, true};
const LightController kKeepsTexts{1, 1000, false, 0, 1, false};
} // namespace

class LightControllerFlowsTest : public ShellFixture {
protected:
    // Opens the session before the hooks go in, because the flows work on the opened objects. The
    // returned reference is good only while these hooks stay installed.
    TestLightController &install(const LightController &c)
    {
        plugIn().gObjectServer = frmLNS().lns(); // as InitApp takes it for each session
        openActuator();
        plugIn().gDeviceFound = VbTrue;
        plugIn().gSplScr = splash;
        auto hooks = std::make_shared<TestLightController>(c);
        installMainDialogHooks(hooks);
        return *hooks;
    }
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
};

TEST_F(LightControllerFlowsTest, DisplayRunsTheDeviceStepsAndMonitorsItsLampVariable)
{
    for (const LightController &c : {kSetsModeShowsOff, kKeepsTexts}) {
        SCOPED_TRACE(c.setsDeviceMode ? "sets the mode" : "leaves the mode");
        TestLightController &device = install(c);
        server().clearObservationLog();
        frmMain().Display();
        EXPECT_EQ(device.log, QStringList({"FetchCPs", "ReadSettings", "SetGeneralControls"}));
        EXPECT_TRUE(frmMain().visible());
        EXPECT_EQ(frmMain().caption(), "Dev1 / Actuator");
        const QStringList log = serverLog();
        // The blank after the number keeps members such as 70 out of the filter.
        EXPECT_EQ(log.filter(QRegularExpression("^device\\.7 ")), c.setsDeviceMode ? QStringList{"device.7 put 4"} : QStringList{});
        EXPECT_TRUE(log.contains("nv.30 put 1000"));
        EXPECT_EQ(plugIn().gMonitoredNv->get(1).toString(), "nvoState");
        // The second controller needs a fresh dialog and fresh libraries, or it would meet what
        // the first one left.
        closeDialog();
        createLibraries();
    }
}

TEST_F(LightControllerFlowsTest, AnUnreadableLampValueShowsOffOrKeepsTheTexts)
{
    for (const LightController &c : {kSetsModeShowsOff, kKeepsTexts}) {
        SCOPED_TRACE(c.unreadableLampShowsOff ? "shows off" : "keeps the texts");
        TestLightController &device = install(c);
        frmMain().Display();
        device.lns_OnNetworkVariableUpdate(999); // another tag: nothing
        // 50 is the level the test device filled in at display, so the foreign tag changed
        // nothing.
        EXPECT_EQ(frmMain().TextBox(0).text(), "50");
        device.lns_OnNetworkVariableUpdate(1000); // "0\t0"
        EXPECT_EQ(frmMain().TextBox(0).text(), "Off");
        EXPECT_EQ(frmMain().TextBox(1).text(), "0.0");
        // A readable value would give "Off" here, so "On" can remain only if the flow leaves the
        // text alone when the read fails.
        frmMain().TextBox(0).setText("On");
        model->setDeviceReachable(deviceId, false, "test");
        device.lns_OnNetworkVariableUpdate(1000);
        EXPECT_EQ(frmMain().TextBox(0).text(), c.unreadableLampShowsOff ? "Off" : "On");
        // Reachability is stored in the database and outlasts the dialog, so the next case needs
        // it back.
        model->setDeviceReachable(deviceId, true, "test");
        closeDialog();
        createLibraries();
    }
}

TEST_F(LightControllerFlowsTest, ASendNamesTheCpsNotWrittenWithTheModeBackAndTheDialogUsable)
{
    TestLightController &device = install(kKeepsTexts);
    frmMain().Display();
    // The send switches the system to 1. Starting from 3 makes the restored value differ from the
    // one set for the send.
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    device.failing = {"Level", "Span"};
    server().clearObservationLog();
    device.WriteParameters();
    // The first three entries were logged by Display. The send itself writes, reads back and then
    // refills the controls.
    EXPECT_EQ(device.log.mid(3), QStringList({"WriteSettings", "ReadSettings", "SetGeneralControls"}));
    EXPECT_EQ(serverLog().filter("system.5"), QStringList({"system.5 put 1", "system.5 put 3"}));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Some Parameters could not be sent to Actuator :\r\n\r\nLevel, Span"));
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_EQ(frmMain().StatusBar().panels()[1].text, "Finished !");
}

TEST_F(LightControllerFlowsTest, ASendLeftAfterAnErrorStillGivesTheModeBackAndTheDialog)
{
    TestLightController &device = install(kSetsModeShowsOff);
    frmMain().Display();
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    // Set after Display, so that the first fill of the controls succeeds and the error falls into
    // the send, with the mode already switched.
    device.pages.failSetGeneralControls = ErrNo::TypeMismatch; // the refill after the read-back fails
    answer = 2;                                                 // the error manager says "leave"
    device.WriteParameters();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].procedure, "WriteParameters");
    // The cleanup has to run on the way out of the error as well: mode, dialog, pointer and
    // progress bar are all put back.
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 3);
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_EQ(frmMain().mousePointer(), 0);
    EXPECT_FALSE(frmMain().ProgressBar().visible());
}
