// The temperature sensor's dialog flows: opening the dialog on a configuration request, retrieving
// the parameters again, and sending them with their read-back.
#include "BelrixDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "CpAccessRev2.h"
#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "frmLNS.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ProgressBar.h"

#include "Qor_SplScr.h"

namespace belrix {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kLonMarkObjectNvs = 11, kNvsItem = 4;
// While a transfer runs the status panel stands beside the progress bar; afterwards it is as wide
// as the dialog less 60 twips. The transfers write their own status texts.
constexpr TransferScope::Layout kTransferLayout{2550, 60, false};

} // namespace

void BelrixDevice::Display()
{
    traced(frmMainProcedure("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        beginDisplay(f);
        f.step(3, [&] {
            gOnLine = VbTrue;
            gDisplayBusy = VbTrue;
        });
        // The system refusing the mode property is no error: the dialog runs without live values.
        f.step(4, [&] { gOnLine = VbBool::fromBool(systemModeZeroTaken()); });
        f.step(5, [&] { FetchCPs(); });
        f.step(6, [&] { rev2::hideProgressBar(); });
        f.step(7, [&] {
            if (!gOnLine.isTrue())
                return;
            gDisplayBusy = VbFalse;
            ObjectRef nvs = object(s.gLonMarkObject).get(kLonMarkObjectNvs).toObject();
            Args item{Variant(kTemperatureNvItem)};
            s.gMonitoredNv = object(nvs).get(kNvsItem, item).toObject();
            library(s.gSplScr).QorSplashProgressBarValue(90);
            frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate();
            };
            rev2::ActivateBoundUpdate(s.gMonitoredNv, kTemperatureTag, VbTrue);
            library(s.gSplScr).QorSplashProgressBarValue(100);
        });
        // This dialog's load leaves its texts to Display.
        rev2::endDisplay(f, 8, *this, [] { belrix::ReadSettings(1); });
    });
}

void BelrixDevice::ReadParameters()
{
    // The device is read without being asked first.
    constexpr RetrieveSteps kSteps{RetrieveSteps::Check::BeforeRefill, false, true};
    RetrieveParameters(*this, kSteps, kTransferLayout, [] { belrix::ReadSettings(1); });
}

void BelrixDevice::WriteParameters()
{
    rev2::WriteParameters(*this,
                          {.gates = {[this] { return CheckValues().isTrue(); }},
                           .writeSettings = [] { return belrix::WriteSettings(); },
                           .readBack = [] { belrix::ReadSettings(2); },
                           .statements = {2, 3, 4, 5, 6},
                           .statusNamesFailedCps = true},
                          kTransferLayout);
}

} // namespace belrix
