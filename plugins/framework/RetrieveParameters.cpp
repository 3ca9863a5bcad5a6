// The retrieve flow every device's dialog runs: the question over edits, the probe of the device,
// the CPs read again and the pages refilled and checked.
#include "TransferSupport.h"

#include "LibraryRef.h"
#include "M_LcaSupport.h"
#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"

namespace qor::framework {

namespace {
} // namespace

void RetrieveParameters(MainDialogHooks &device, TransferScope::Layout layout, const std::function<void()> &readSettings)
{
    const Procedure proc{QStringLiteral("frmMain"), QStringLiteral("ReadParameters"),
                         QStringLiteral("[frmMain] Private Sub ReadParameters()")};
    traced(proc, [&](auto &f) {
        // Only a Yes, or no question at all, goes on: a failing question ends the retrieval too.
        bool retrieve = false;
        f.step(1, [&] { retrieve = retrieveConfirmed(); });
        if (!retrieve)
            return;
        TransferScope busy(layout);
        f.step(2, [&] {
            busy.hourglass();
            busy.show(gLoadResString(1501, 1));
        });
        f.ignoreErrors();
        f.step([&] { refreshDevice(); });
        f.step([&] { readSettings(); });
        f.step([&] { device.SetGeneralControls(); });
        f.step([&] { device.CheckValues(); });
    });
}

} // namespace qor::framework
