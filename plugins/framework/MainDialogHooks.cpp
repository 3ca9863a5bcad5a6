/*
 * Keeps the process's one set of device hooks and its dialog values, and gives hooks their default
 * behaviour. Events a device does not override go on to frmMain, apart from key presses, which
 * pass the number filter. installMainDialogHooks has to run before mainDialogHooks, which raises
 * 91 otherwise.
 */
#include "MainDialogHooks.h"

#include "CpAccess.h"
#include "KeyFilters.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/VbError.h"

namespace qor::framework {

namespace {
std::shared_ptr<MainDialogHooks> &installed()
{
    // Created on first use, so it does not depend on the order in which static objects are
    // initialized.
    static std::shared_ptr<MainDialogHooks> hooks;
    return hooks;
}
} // namespace

void MainDialogHooks::TextBox_KeyPress(int16_t, int16_t &KeyAscii) { filterNumberKey(KeyAscii); }
void MainDialogHooks::CommandButton_Click(int16_t Index) { frmMain().CommandButton_Click(Index); }
void MainDialogHooks::tbs_Click() { frmMain().tbs_Click(); }
void MainDialogHooks::Form_KeyUp(int16_t &KeyCode, int16_t &Shift) { frmMain().Form_KeyUp(KeyCode, Shift); }
void MainDialogHooks::SaveParameters() { frmMain().SaveParameters(); }
void MainDialogHooks::StopMonitoring() { DeactivateBoundUpdate(plugIn().gMonitoredNv); }

void installMainDialogHooks(std::shared_ptr<MainDialogHooks> hooks) { installed() = std::move(hooks); }

MainDialogHooks &mainDialogHooks()
{
    if (!installed())
        raiseError(ErrNo::ObjectNotSet, {}, QStringLiteral("The plug-in's device hooks were not installed."));
    return *installed();
}

// For callers that can do without hooks: gives null where mainDialogHooks raises.
MainDialogHooks *installedMainDialogHooks() { return installed().get(); }

MainDialogValues &mainDialogValues()
{
    static MainDialogValues values;
    return values;
}

} // namespace qor::framework
