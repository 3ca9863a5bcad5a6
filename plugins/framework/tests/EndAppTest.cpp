/*
 * Runs EndApp on sessions in different states and checks what is released, in which order and how
 * often. A test fills the shared plugIn() state, usually through openActuator, and may install a
 * device whose StopMonitoring and ReleaseCps EndApp calls. The object server's observation log
 * then shows the calls that closed the session, and the globals show what was let go. EndApp acts
 * once per session, so a test that ends a second one must reset `lifecycle` first.
 */
#include "CpAccess.h"
#include "FrameworkFixture.h"
#include "M_PlugIn.h"
#include "RecordingSplash.h"
#include "TestDevice.h"

#include "automation/ClassRegistry.h"
#include "forms/Forms.h"

#include "Qor_WinUtl.h"

using namespace fwtest;

class EndAppTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        plugIn().gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
        plugIn().gSplScr = splash;
    }
    // The hooks are shared state too: a device left installed would still be called by the next
    // test's EndApp.
    void TearDown() override
    {
        installMainDialogHooks(nullptr);
        FrameworkFixture::TearDown();
    }
    // Held here as well because EndApp clears gSplScr, and the recorded calls are read after that.
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
};

TEST_F(EndAppTest, EndsAnOpenSessionAndLeavesNothingBehind)
{
    M_PlugInState &s = plugIn();
    openActuator();
    // openActuator leaves the template and the monitored variable unset; they are filled here so
    // that finding them null afterwards means something.
    s.gDeviceTemplate = s.gAppDevice->get(16).toObject();
    s.gMonitoredNv = itemOf(s.gLonMarkObject->get(11).toObject(), 4, Variant(int16_t(1)));
    VbBool ok = VbTrue;
    ActivateBoundUpdate(s.gMonitoredNv, 1000, ok, VbTrue);
    auto device = std::make_shared<TestDevice>();
    installMainDialogHooks(device);
    // Weak, since a shared reference would itself keep the server alive and `expired` could never
    // become true.
    std::weak_ptr<Dispatch> server = s.gObjectServer;

    EndApp();

    EXPECT_EQ(splash->calls.last(), "QorSplashHide");
    EXPECT_EQ(device->ended, QStringList({"StopMonitoring", "ReleaseCps"}));
    EXPECT_EQ(forms::Forms::find("frmLNS"), nullptr);
    EXPECT_TRUE(server.expired()); // the server went with its form
    for (const ObjectRef *o : {&s.gObjectServer, &s.gNetworks, &s.gNetwork, &s.gSystem, &s.gSubsystems, &s.gAppDevices,
                               &s.gAppDevice, &s.gLonMarkObject, &s.gDeviceTemplate, &s.gMonitoredNv})
        EXPECT_EQ(*o, nullptr);
    EXPECT_EQ(s.gSplScr, nullptr);
    EXPECT_EQ(s.gWinUtl, nullptr);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(traces.last(), "[M_LcaPlugIn] Public Sub EndApp()");
}

TEST_F(EndAppTest, AReportedFailureDoesNotSkipTheLaterSteps)
{
    openActuator();
    std::shared_ptr<Dispatch> kept = plugIn().gObjectServer; // to read its log afterwards
    model->addFault(lns::FaultRow{0, "system", 0, "56", "call", 73, 1}); // the close is refused
    EndApp();
    // The refused system close does not keep the network and the server open.
    const QString log = dynamic_cast<lns::ObjectServer &>(*kept).observationLog().join('\n');
    EXPECT_TRUE(log.contains("network.15 call")) << log.toStdString();
    EXPECT_TRUE(log.contains("server.close call")) << log.toStdString();
    // Exactly one report: the fault is set for a single call, and the steps after it run without a
    // further error.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, 73);
    EXPECT_EQ(reported[0].module, "M_LcaPlugIn");
    EXPECT_EQ(reported[0].procedure, "EndApp");
    EXPECT_EQ(forms::Forms::find("frmLNS"), nullptr);
    // The reference is dropped although its close failed.
    EXPECT_EQ(plugIn().gSystem, nullptr);
    EXPECT_EQ(plugIn().gWinUtl, nullptr);
}

TEST_F(EndAppTest, WithoutASessionItDestroysOnlyTheFormsThatExist)
{
    forms::Form main("frmMain");
    EndApp();
    EXPECT_FALSE(main.isLoaded()); // not created just to be destroyed
    EXPECT_EQ(forms::Forms::find("frmLNS"), nullptr);
    EXPECT_TRUE(reported.empty());

    main.load();
    // Without this the second EndApp would count as a repeat for the ended session and leave the
    // form loaded.
    plugIn().lifecycle = {}; // the next session
    plugIn().gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    EndApp();
    EXPECT_FALSE(main.isLoaded());
}

TEST_F(EndAppTest, ItRunsOncePerSessionAlsoWhenAFormItUnloadsEndsTheSessionToo)
{
    forms::Form main("frmMain");
    // EndApp unloads the form, which calls EndApp again before the first call has returned. The
    // inner call must do nothing, not even trace, hence the count of 1 below.
    main.Unload = [](int16_t &) { EndApp(); }; // as frmMain's own Unload does
    main.load();
    EndApp();
    EXPECT_FALSE(main.isLoaded());
    EXPECT_TRUE(reported.empty()) << reported.front().number << " " << reported.front().description.toStdString();
    EXPECT_EQ(traces.count("[M_LcaPlugIn] Public Sub EndApp()"), 1);

    // A fresh object as a marker: `lifecycle` is not reset here, so the next call must leave it
    // alone.
    plugIn().gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    EndApp(); // the session has ended: nothing more is released
    EXPECT_NE(plugIn().gWinUtl, nullptr);
}

TEST_F(EndAppTest, TheDeviceStopsWhatItMonitorsBeforeTheSessionCloses)
{
    // A device that monitors a variable of its own, and stops it its own way.
    struct OwnMonitoring : TestDevice {
        ObjectRef nv;
        void StopMonitoring() override
        {
            // The override replaces the base recording, so it has to add its own entry for the
            // check of `ended`.
            ended << "StopMonitoring";
            nv->put(41, Variant(VbFalse));
            nv->put(30, Variant(int16_t(0)));
        }
    };
    M_PlugInState &s = plugIn();
    openActuator();
    auto device = std::make_shared<OwnMonitoring>();
    // The variable is kept in the device and not in gMonitoredNv, so only the device's own stop
    // can switch it off.
    device->nv = itemOf(s.gLonMarkObject->get(11).toObject(), 4, Variant(int16_t(1)));
    VbBool ok = VbTrue;
    ActivateBoundUpdate(device->nv, 7, ok, VbTrue);
    installMainDialogHooks(device);
    std::shared_ptr<Dispatch> kept = s.gObjectServer; // to read its log afterwards
    // Drops the entries from opening and activating, so that the log begins with what EndApp
    // causes.
    server().clearObservationLog();

    EndApp();

    const QStringList log = dynamic_cast<lns::ObjectServer &>(*kept).observationLog();
    // The device's own stop, and only that, before the session's chain closes.
    EXPECT_EQ(log.filter("nv."), QStringList({"nv.41 put False", "nv.30 put 0"}));
    // Must stop the test here, as first(3) requires at least three entries.
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log.first(3), QStringList({"nv.41 put False", "nv.30 put 0", "system.56 call "}));
    EXPECT_EQ(device->ended, QStringList({"StopMonitoring", "ReleaseCps"}));
    EXPECT_TRUE(reported.empty());
}
