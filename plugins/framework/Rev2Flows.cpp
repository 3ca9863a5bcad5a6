#include "Rev2Flows.h"

#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"

namespace qor::framework::rev2 {

void ReadParameters(const std::function<void()> &readSettings, TransferScope::Layout layout)
{
    traced({QStringLiteral("frmMain"), QStringLiteral("ReadParameters"), QStringLiteral("[frmMain] Private Sub ReadParameters()")},
           [&](auto &f) {
               bool retrieve = false;
               f.step(1, [&] { retrieve = retrieveConfirmed(); });
               if (!retrieve)
                   return;
               TransferScope busy(layout);
               f.step(2, [&] { busy.hourglass(); });
               f.step(3, [&] { busy.show(gLoadResString(1501, 1)); });
               f.ignoreErrors();
               // A device whose state cannot be read is read without being asked first.
               f.step([&] { askDeviceBeforeRead(true); });
               f.step([&] { readSettings(); });
               f.step([&] { mainDialogHooks().CheckValues(); });
               f.step([&] { mainDialogHooks().SetGeneralControls(); });
               f.step([&] {
                   frmMain().setChangedFlag(false);
                   frmMain().CommandButton(2).setEnabled(false);
               });
           });
}

} // namespace qor::framework::rev2
