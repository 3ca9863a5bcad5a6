// The retrieve flow every device's dialog runs: the question over edits, the probe of the device,
// the CPs read again and the pages refilled and checked, in the order the program's revision keeps.
#include "TransferSupport.h"

#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"

namespace qor::framework {

void RetrieveParameters(MainDialogHooks &device, const RetrieveSteps &steps, TransferScope::Layout layout,
                        const std::function<void()> &readSettings)
{
    traced(frmMainProcedure("ReadParameters", "Private Sub ReadParameters()"), [&](auto &f) {
        // Only a Yes, or no question at all, goes on: a failing question ends the retrieval too.
        bool retrieve = false;
        f.step(1, [&] { retrieve = retrieveConfirmed(); });
        if (!retrieve)
            return;
        // The dialog stays busy until the pages are refilled, so that no send, edit or load runs on
        // a half-read record while the progress lets events through.
        TransferScope busy(layout);
        f.step(2, [&] { busy.hourglass(); });
        f.step(steps.statusStatement, [&] { busy.show(gLoadResString(1501, 1)); });
        f.ignoreErrors();
        // A device whose state cannot be read is read without being asked first.
        if (steps.askDevice)
            f.step([&] { askDeviceBeforeRead(true); });
        f.step([&] { readSettings(); });
        if (steps.check == RetrieveSteps::Check::BeforeRefill)
            f.step([&] { device.CheckValues(); });
        f.step([&] { device.SetGeneralControls(); });
        if (steps.check == RetrieveSteps::Check::AfterRefill)
            f.step([&] { device.CheckValues(); });
        if (steps.clearsChangedFlag)
            f.step([&] {
                frmMain().setChangedFlag(false);
                frmMain().CommandButton(2).setEnabled(false);
            });
    });
}

} // namespace qor::framework
