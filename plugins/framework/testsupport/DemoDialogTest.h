#pragma once
#include "DemoNetwork.h"
#include "RecordingSplash.h"

#include "MainDialogHooks.h"
#include "MainDialogLink.h"
#include "PlugInSettings.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "runtime/Clock.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// A plug-in program's session and main dialog on its demo device, in-process, for the program's
// own tests: the network in a temporary folder, the session opened on the device's block as the
// command handling opens it, the error manager's answers recorded, and for the dialog the scripted
// message seam and a manual clock (the one-second pauses of the parameter files return at once).
namespace plugintest {

// The tests' one application object (offscreen), made unless one exists already.
void testApplication();
// The texts of the message boxes shown through `dialogs` so far, line breaks as "|".
QStringList messageTexts(const qor::forms::ScriptedDialogs &dialogs);

// What a program supplies for these tests.
struct DemoPlugIn {
    qor::framework::PlugInSettings settings;
    // The device with its XIF file's absolute path; its CP values are set in the network.
    DeviceDescription device;
    QString iniPath;
    // Empties the program's CP mirror record before each session.
    std::function<void()> clearRecord;
    // Lets go of the program's CPs before the session chain is closed.
    std::function<void()> releaseCps;
    // The program's device hooks, installed for the dialog.
    std::function<std::shared_ptr<qor::framework::MainDialogHooks>()> hooks;
    // The system the network's devices stand in.
    QString system = QStringLiteral("Sys");
};

// A main dialog that records the CP transfers' progress values and paints nothing.
struct RecordingDialog : qor::framework::MainDialogFrame {
    std::vector<int16_t> progress;
    void paintPending() override {}
    void setProgressBarValue(int16_t v) override { progress.push_back(v); }
};

// The session without the dialog: the CP transfers report to `dialog`, the splash window records,
// and the error manager answers `answer` and notes each error's number and description.
class DemoSessionTest : public ::testing::Test {
protected:
    explicit DemoSessionTest(DemoPlugIn plugIn) : m_plugIn(std::move(plugIn)) {}
    void SetUp() override;
    void TearDown() override;

    // The device's CP or NV of that name, as the database holds it.
    qor::lns::CpRow deviceCp(const QString &name);
    void setDeviceRaw(const QString &name, const QByteArray &raw);
    QByteArray deviceRaw(const QString &name) { return deviceCp(name).raw; }
    int64_t deviceNvId(const QString &name);
    // The journal rows of `kind` after row `after`, as "<item> <detail>".
    QStringList journal(const QString &kind, int64_t after = 0);
    // The details alone of every journal row of `kind`.
    QStringList journalKinds(const QString &kind);
    int64_t lastJournalId();
    // The splash bar's values in the order they were set.
    QStringList splashProgress() const;
    // Makes member `member` of the object `objectId` of `kind` refuse `access` with error 70,
    // `times` times.
    void refuse(const QString &kind, int64_t objectId, const QString &member, const QString &access, int times = 1);
    // What the next SetUp opens: a case class may change it before its SetUp runs.
    const DemoPlugIn &demoPlugIn() const { return m_plugIn; }
    DemoPlugIn &demoPlugIn() { return m_plugIn; }
    // Ends the session (and the dialog) and starts again on a new network with `plugIn`.
    void reopen(DemoPlugIn plugIn);

    QTemporaryDir dir;
    DemoNetwork network;
    qor::lns::NetworkModel *model = nullptr;
    int64_t deviceId = 0;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    RecordingDialog dialog;
    std::vector<int32_t> reported;
    std::vector<QString> reportedTexts;
    int answer = 2;

private:
    DemoPlugIn m_plugIn;
};

// The dialog as the command handling opens it, with the program's device hooks and the libraries
// its pages use.
class DemoDialogTest : public DemoSessionTest {
protected:
    using DemoSessionTest::DemoSessionTest;
    void SetUp() override;
    void TearDown() override;

    // Display, as the command handling calls it once the LonMark object is found.
    qor::framework::frmMain_Form &display();
    qor::framework::MainDialogHooks &hooks() { return qor::framework::mainDialogHooks(); }
    // An update of a monitored network variable with `tag`, as frmLNS hands it to a light
    // controller.
    void lampUpdate(int32_t tag);
    qor::forms::TextBox &box(int16_t i) { return qor::framework::frmMain().TextBox(i); }
    qor::forms::CheckBox &check(int16_t i);
    qor::forms::OptionButton &option(int16_t i);
    // The message boxes shown so far, line breaks as "|".
    QStringList messages() const;
    // Box `i`, typed `typed`, is left (its LostFocus, as the focus moving on raises it): it then
    // shows `shown` and is not red, and the one message it gave ("" for none) is `message`, a
    // warning titled with the dialog's caption. The messages shown before are cleared first.
    void typeAndLeave(int16_t i, const QString &typed, const QString &message, const QString &shown);
    // The observation log of the object server from entry `from` on.
    QStringList serverLog(qsizetype from = 0) const;
    // Shows the displayed dialog's pages one after the other, each first in basic and then in
    // advanced mode, and says for each whether advanced mode changed how it looks. With
    // QOR_SCREENSHOT_DIR set, each page's picture in advanced mode is written there as
    // "page<N>-<name>" (the README's screenshots come from this).
    std::vector<bool> showEachPage(const QStringList &pageNames);
    // Clicks the displayed dialog's tabs from the last to the first, as a user does, and checks
    // each time that the chosen page stands at `activeLeft` and every other one is parked at
    // -20000; with QOR_SCREENSHOT_DIR set, each page's picture is written there as
    // "page<N>-<name>".
    void clickEachTab(const QStringList &pageNames, float activeLeft);

    std::shared_ptr<qor::forms::ScriptedDialogs> dialogs;
    std::unique_ptr<qor::rt::ScopedManualClock> clock;
    QString programFolder;
};

} // namespace plugintest
