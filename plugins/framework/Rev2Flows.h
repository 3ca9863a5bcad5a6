#pragma once
#include "TransferSupport.h"

#include <array>
#include <functional>
#include <vector>

namespace qor::framework {
class MainDialogHooks;
}

// Dialog flows and the frames of the CP transfers that the second-revision devices run alike.
namespace qor::framework::rev2 {

// The end of a device's Display from statement `first` on, one statement each: the dialog
// localised (its controls, menu and buttons), the device's CPs read with `readSettings`, the splash
// bar at 100, the pages filled, the splash window hidden, the dialog shown modeless.
void endDisplay(Frame<void> &f, int16_t first, MainDialogHooks &device, const std::function<void()> &readSettings);

// The dialog between transfers: its progress bar hidden, panel 1 of the status bar as wide as the
// dialog less 60 twips.
void hideProgressBar();

// The dialog's controls, menu and command buttons in the program's language; the dialog's own load
// leaves them to Display.
void localiseDialog();

// The frame of a device's ReadSettings, traced as M_PlugIn's: statement 1 the device's probe
// (`checkCp`), 2 the status of text 1501 part `StatusText`, then the device's `reads` in its own
// statements, then the status "Finished !" and the dialog's bar at 0 as statements `finished`.
void ReadSettings(int16_t StatusText, const std::function<void()> &checkCp,
                  const std::function<void(Frame<void> &)> &reads, std::array<int16_t, 2> finished);

// The frame of a device's WriteSettings, traced as M_PlugIn's and every failure passed over: the
// system's mode property at 1 (its kept value given back after the writes; one that could not be
// read is given back as 0 only with `restoreUnreadMode`), status text 1500, the device's `writes`
// noting each CP's result, the mode given back, "Finished !" only when the device took every CP,
// the bar at 0. With `holdDialog`, the shown dialog is disabled from the mode's change to the end.
struct SettingsSend {
    bool restoreUnreadMode = true;
    bool holdDialog = false;
};
CpWriteResults WriteSettings(SettingsSend send, const std::function<void(Frame<void> &, CpWriteResults &)> &writes);

// What a device's send is made of. The devices differ in the checks before it and in the statement
// numbers their error reports give; the flow between is the same.
struct SendSteps {
    // The device's checks before anything is sent, statements 1, 2, ... in this order; a false one
    // ends the send (it has said why).
    std::vector<std::function<bool()>> gates;
    // Record to device; what became of each CP.
    std::function<CpWriteResults()> writeSettings;
    // The read-back, status "Verifying Parameters...".
    std::function<void()> readBack;
    // The statement numbers of the dialog made busy, the writes, the read-back, the refill and the
    // changed flag cleared with Apply disabled.
    std::array<int16_t, 5> statements;
    // The status panel names the CPs the device refused instead of the read-back's "Finished !"
    // (its first line of text 1518).
    bool statusNamesFailedCps = false;
};

// The send (WriteParameters), traced as frmMain's: the checks, then, with the dialog busy as
// `layout` says and usable again on every way out, text 1500, the writes, the read-back, the pages
// refilled, the changed flag cleared and Apply disabled. After the read-back, what the device did
// not take stays an edit to send and is named once, then what was left out unread.
void WriteParameters(MainDialogHooks &device, const SendSteps &steps, TransferScope::Layout layout);

} // namespace qor::framework::rev2
