#include "M_PlugIn.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "M_LcaSupport.h"
#include "MainDialogHooks.h"
#include "SessionState.h"

#include "automation/ErrorFrame.h"
#include "forms/Form.h"
#include "forms/Forms.h"

#include "Qor_SplScr.h"
#include "Qor_WinUtl.h"

namespace qor::framework {

namespace {
const QString kModule = QStringLiteral("M_LcaPlugIn");
const QString kProcedure = QStringLiteral("EndApp");

// One clean-up step: a failure goes to the error manager, and whatever it answers short of
// ending the program, the clean-up goes on with its next step.
template <class F>
void cleanUp(int32_t line, F &&statement)
{
    traced({kModule, kProcedure, QString()}, [&](auto &f) { f.step(line, statement); });
}

void destroyForm(const QString &name)
{
    QString formName = name;
    ObjectRef forms = forms::Forms::object();
    if (library(plugIn().gWinUtl).QorFormIsLoaded(formName, forms).isTrue())
        if (forms::Form *form = forms::Forms::find(name))
            form->unload();
}
} // namespace

void EndApp()
{
    M_PlugInState &s = plugIn();
    // Once per session: destroying frmMain below runs its Unload, which ends the session too, and
    // a second run would release what this one still uses.
    if (s.lifecycle.ending)
        return;
    s.lifecycle.ending = true;
    if (traceHook())
        traceHook()(QStringLiteral("[M_LcaPlugIn] Public Sub EndApp()"));
    // The splash window is a window of this process: it must not keep the process alive.
    cleanUp(1, [&] {
        if (s.gSplScr)
            s.gSplScr->QorSplashHide();
    });
    // No update may reach the dialog once it is gone: the device stops what it monitors.
    MainDialogHooks *device = installedMainDialogHooks();
    cleanUp(1, [&] {
        if (device)
            device->StopMonitoring();
        else
            DeactivateBoundUpdate(s.gMonitoredNv);
    });
    // No LNS object may outlive the session it belongs to.
    s.gMonitoredNv = nullptr;
    cleanUp(1, [&] {
        if (device)
            device->ReleaseCps();
    });
    s.gDeviceTemplate = nullptr;
    cleanUp(2, [&] { LcaCloseSessionChain(); });
    // What the close could not release is released all the same.
    s.gLonMarkObject = s.gLonMarkObjects = s.gAppDevice = s.gAppDevices = nullptr;
    s.gSubsystem = s.gSubsystems = s.gSystem = s.gSystems = s.gNetwork = s.gNetworks = nullptr;
    s.gObjectServer = nullptr;
    for (const char *form : {"frmMain", "frmLonWorksInfo", "frmLNS"})
        cleanUp(3, [&] { destroyForm(QString::fromLatin1(form)); });
    s.gSplScr = nullptr;
    s.gAbtWin = nullptr;
    s.gErrMng = nullptr;
    s.gFilUtl = nullptr;
    s.gKbdUtl = nullptr;
    s.gLcaDvt = nullptr;
    s.gStrUtl = nullptr;
    s.gLcaReg = nullptr;
    s.gIniFil = nullptr;
    s.gWinUtl = nullptr;
    s.lifecycle.ended = true;
}

} // namespace qor::framework
