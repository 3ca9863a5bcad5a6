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
constexpr DispId kLonMarkObjectName = 2, kDeviceCall38 = 38;
} // namespace

void RetrieveParameters(MainDialogHooks &device, TransferScope::Layout layout, const std::function<void()> &readSettings)
{
    const Procedure proc{QStringLiteral("frmMain"), QStringLiteral("ReadParameters"),
                         QStringLiteral("[frmMain] Private Sub ReadParameters()")};
    traced(proc, [&](auto &f) {
        // Only a Yes, or no question at all, goes on: a failing question ends the retrieval too.
        bool retrieve = false;
        f.step(1, [&] {
            using namespace forms::MsgBoxStyle;
            if (frmMain().changedFlag()) {
                const QString name = object(plugIn().gLonMarkObject).get(kLonMarkObjectName).toString();
                const QString text = fillPlaceHolders(gLoadResString(1428, 1), {Variant(name)});
                if (forms::msgBox(text, YesNo | Question | DefaultButton2, frmMain().caption()) != forms::MsgBoxResult::Yes)
                    return;
            }
            retrieve = true;
        });
        if (!retrieve)
            return;
        TransferScope busy(layout);
        f.step(2, [&] {
            busy.hourglass();
            busy.show(gLoadResString(1501, 1));
        });
        f.ignoreErrors();
        f.step([&] {
            if (LcaGetState(plugIn().gAppDevice) != -1)
                object(plugIn().gAppDevice).call(kDeviceCall38, Args{Variant(int16_t(1))});
        });
        f.step([&] { readSettings(); });
        f.step([&] { device.SetGeneralControls(); });
        f.step([&] { device.CheckValues(); });
    });
}

} // namespace qor::framework
