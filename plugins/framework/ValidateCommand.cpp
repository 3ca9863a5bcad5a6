// The host's commands: 13 opens the LNS session for a LonMark object and hands over to the main
// dialog, 50 registers the plug-in in the open project, anything else is refused.
#include "M_PlugIn.h"

#include "LibraryRef.h"
#include "DialogFlags.h"
#include "M_LcaSupport.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "Registration.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"
#include "runtime/App.h"
#include "runtime/NumberFormats.h"

#include "Qor_IniFil.h"
#include "Qor_SplScr.h"

namespace qor::framework {

namespace {
using forms::msgBox;
namespace Style = forms::MsgBoxStyle;

constexpr int32_t kConfigure = 13;
constexpr int32_t kRegister = 50;
// Command 13 is accepted for this class id alone; with another ClassId it ends in a message and
// EndApp before any LNS call is made.
constexpr int16_t kLonMarkObjectClass = 28;
constexpr DispId kDeviceTemplate = 16;

const QString kLineBreak = QStringLiteral("\r\n");

Qor_SplScr &splash() { return library(plugIn().gSplScr); }
void bar(int16_t value) { splash().QorSplashProgressBarValue(value); }
void status(const QString &text) { splash().QorSplashLicense3Text(text); }
void status(int16_t textId) { status(gLoadResString(textId)); }
void message(const QString &text, int32_t icon) { msgBox(text, Style::OKOnly | icon, plugInSettings().productName); }

// The names of the LCA object name.
struct ObjectPath {
    QString network, system, subsystem, device, lonMarkObject;
    void split(const QString &objectName) { LcaSplitObjectName(objectName, network, system, subsystem, device, lonMarkObject); }
};

// frmMain() creates the dialog when there is none, so frmMainLoaded() has to be asked first: the
// test then stays a pure query and builds no window.
bool dialogShown() { return frmMainLoaded() && frmMain().visible(); }

// The end of a session that cannot go on: nothing it opened may be left behind.
void endFatally()
{
    // The flag is set before the call, so it already stands while EndApp runs.
    M_PlugInState &s = plugIn();
    s.gFatalError = VbTrue;
    EndApp();
}
} // namespace

// The whole command runs in one traced body. Every branch that reaches a planned end, good or bad,
// goes through `conclude`; whatever leaves the body another way is caught by the check of
// `concluded` after it.
void ValidateCommand(int32_t &CommandId, int16_t &ClassId, QString &ObjectName)
{
    M_PlugInState &s = plugIn();
    bool concluded = false; // the command reached one of its own ends
    traced({QStringLiteral("M_PlugIn"), QStringLiteral("ValidateCommand"),
            QStringLiteral("[M_PlugIn] Public Sub ValidateCommand(ByRef CommandId As Long, ByRef ClassId As Integer, ByRef ObjectName As String)")},
           [&](auto &f) {
               // Code that follows a conclude call counts on not being reached, so f.leave() has
               // to leave the whole traced body and not just this lambda. `concluded` is set only
               // after the last steps have run: a failure among them leaves it false, and the
               // clean-up at the end of the method still takes place.
               auto conclude = [&](auto &&lastSteps) {
                   lastSteps();
                   concluded = true;
                   f.leave();
               };
               // Starts as true, so that a check that fails by itself is not reported as a missing
               // file. The results further down start as false for the opposite reason: a network
               // or object not confirmed must not be used.
               bool iniFound = true;
               f.step(2, [&] { iniFound = gFileExists(library(s.gIniFil).IniFilename()).isTrue(); });
               if (!iniFound)
                   conclude([&] {
                       f.step(2, [&] {
                           msgBox(gLoadResString(1526) + kLineBreak + kLineBreak + library(s.gIniFil).IniFilename(),
                                  Style::OKOnly | Style::Critical, App::title());
                       });
                       f.step(2, [&] { endFatally(); });
                   });
               f.step(3, [&] { bar(2); });
               ObjectPath path;
               if (CommandId == kConfigure) {
                   if (ClassId != kLonMarkObjectClass)
                       conclude([&] {
                           // Withdrawn before the message opens, so the flag is already down while
                           // the box waits for the user.
                           f.step(5, [&] { s.gMainWindowAllowed = VbFalse; });
                           f.step(5, [&] { message(QStringLiteral("ClassID (") + rt::str(ClassId) + QStringLiteral(") not supported !"), Style::Exclamation); });
                           f.step(5, [&] { EndApp(); });
                       });
                   f.step(6, [&] {
                       bar(10);
                       splash().QorSplashProgressBarVisible(VbTrue);
                       status(1503);
                   });
                   // The later steps take their names from this split: the network for
                   // LcaOpenNetwork, the subsystem for LcaFindSubsystem, the device and LonMark
                   // object for the ini check.
                   f.step(7, [&] { path.split(ObjectName); });
                   f.step(8, [&] {
                       bar(20);
                       status(1504);
                   });
                   // The session is opened from the outside in: server, network, subsystem, then
                   // device and LonMark object. Each stage works on what the stage before it
                   // stored in the plug-in state, so the order cannot be changed.
                   f.step(9, [&] { LcaOpenServer(s.gRemote); });
                   f.step(10, [&] {
                       bar(30);
                       status(fillPlaceHolders(gLoadResString(1505), {Variant(path.network)}));
                   });
                   bool networkOpen = false;
                   f.step(11, [&] { networkOpen = LcaOpenNetwork(path.network).isTrue(); });
                   if (!networkOpen)
                       conclude([&] {
                           f.step(11, [&] { message(gLoadResString(1447), Style::Critical); });
                           f.step(11, [&] { splash().QorSplashHide(); });
                           f.step(11, [&] { endFatally(); });
                       });
                   f.step(12, [&] {
                       bar(40);
                       status(fillPlaceHolders(gLoadResString(1506), {Variant(path.device)}));
                   });
                   f.step(13, [&] { LcaFindSubsystem(s.gSubsystems, path.subsystem, s.gSubsystem, s.gAppDevices); });
                   bool matches = false;
                   f.step(14, [&] {
                       // Besides the answer, this call is handed gAppDevice, gLonMarkObjects and
                       // gLonMarkObject. The steps below and the LonWorks info window read the
                       // device from there, so they must not run before it.
                       matches = library(s.gIniFil)
                                     .QorIniCheckLmos10(s.gAppDevices, path.device, path.lonMarkObject, s.gAppDevice,
                                                        s.gLonMarkObjects, s.gLonMarkObject)
                                     .isTrue();
                   });
                   if (!matches)
                       conclude([&] {
                           f.step(14, [&] { status(1507); });
                           // The session chain is closed before the message, so it is not kept
                           // open for as long as the user leaves the box standing.
                           f.step(14, [&] { LcaCloseSessionChain(); });
                           f.step(14, [&] { message(gLoadResString(1448), Style::Critical); });
                           f.step(14, [&] { splash().QorSplashHide(); });
                           f.step(14, [&] { endFatally(); });
                       });
                   f.step(15, [&] { bar(50); });
                   f.step(16, [&] { s.gDeviceFound = VbTrue; });
                   // Read from gAppDevice, which is why it comes after the ini check has accepted
                   // the device.
                   f.step(17, [&] { s.gDeviceTemplate = library(s.gAppDevice).get(kDeviceTemplate).toObject(); });
                   f.step(18, [&] { frmMain().Display(); });
                   // A Display left after a failure (answered "leave") before it showed the dialog
                   // leaves nothing the user could close: the session ends here.
                   if (!dialogShown())
                       conclude([&] {
                           f.step(18, [&] { splash().QorSplashHide(); });
                           f.step(18, [&] { gDisplayBusy = VbFalse; });
                           f.step(18, [&] { EndApp(); });
                       });
                   // The one end without EndApp: the dialog is on screen and the session must live
                   // on for it. Concluding here also keeps control from running on into the
                   // refusal at the bottom.
                   conclude([&] { s.lifecycle.dialogFilled = true; });
               }
               if (CommandId == kRegister) {
                   f.step(20, [&] {
                       status(1513);
                       splash().QorSplashProgressBarVisible(VbFalse);
                       splash().QorSplashShow();
                   });
                   f.step(21, [&] { path.split(ObjectName); });
                   // Carries two results in turn: first whether the network opened, then whether
                   // RunRegistration succeeded. False from either one leads to the same message
                   // 1444.
                   bool registered = false;
                   f.step(22, [&] {
                       LcaOpenServer(s.gRemote);
                       registered = LcaOpenNetwork(path.network).isTrue();
                   });
                   if (registered)
                       f.step(23, [&] { registered = RunRegistration(gLoadResString(1800), gLoadResString(1801)).isTrue(); });
                   // Registration shows no main dialog, so the program ends here whether it
                   // succeeded or not.
                   conclude([&] {
                       if (!registered)
                           f.step(24, [&] { message(gLoadResString(1444, 2), Style::Critical); });
                       f.step(24, [&] { EndApp(); });
                   });
               }
               // Reached with a CommandId that is neither 13 nor 50, since both branches above
               // conclude.
               conclude([&] {
                   f.step(25, [&] { s.gMainWindowAllowed = VbFalse; });
                   f.step(25, [&] { message(gLoadResString(1446), Style::Exclamation); });
                   f.step(25, [&] { EndApp(); });
               });
           });
    // Left after a reported failure: the session cannot go on, and nothing it opened (network,
    // splash window, process) may linger.
    if (concluded)
        return;
    s.gFatalError = VbTrue;
    // A failure inside a conclude block can come after EndApp has already run; lifecycle.ended
    // keeps it from being run a second time.
    if (!s.lifecycle.ended)
        ignoring([&](auto &f) {
            // Hiding the splash window and ending are separate steps, so that trouble with the
            // first does not take EndApp with it. The pointer is tested because the failure may
            // have come when there was no splash object.
            f.step([&] {
                if (s.gSplScr)
                    s.gSplScr->QorSplashHide();
            });
            f.step([&] { EndApp(); });
        });
}

} // namespace qor::framework
