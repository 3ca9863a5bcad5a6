// The push button's dialog flows: opening the dialog on a configuration request, retrieving the
// parameters again, and sending them with their read-back.
#include "GorvathDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "TransferSupport.h"
#include "frmLNS.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "automation/ScopeGuard.h"
#include "forms/Buttons.h"
#include "forms/ListView.h"
#include "forms/ProgressBar.h"

#include "Qor_SplScr.h"

namespace gorvath {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kDeviceCall38 = 38;
// While a transfer runs the status panel stands beside the progress bar; afterwards it is as wide
// as the dialog less 60 twips. ReadSettings and WriteSettings write the status texts.
constexpr TransferScope::Layout kTransferLayout{2800, 60, false};
} // namespace

void GorvathDevice::Display()
{
    // However Display ends, live updates are shown from then on.
    ScopeGuard notBusy([] { gDisplayBusy = VbFalse; });
    traced(frmMainProcedure("Display", "Public Sub Display()"), [&](auto &f) {
        beginDisplay(f);
        f.step(3, [&] { addCommandRows(gButtonRow(), 590, 510); });
        // The system refusing the mode property is no error: the dialog runs without live values.
        f.step(5, [&] { gOnLine = VbBool::fromBool(systemModeZeroTaken()); });
        f.step(6, [&] {
            gDisplayBusy = VbTrue;
            frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t tag, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate(tag);
            };
        });
        f.step(7, [&] { gCommandText() = loadCommandTexts(); });
        f.step(8, [&] { FetchCPs(); });
        f.step(9, [&] { rev2::hideProgressBar(); });
        rev2::endDisplay(f, 10, *this, [] { gorvath::ReadSettings(1); });
    });
}

void GorvathDevice::ReadParameters()
{
    RetrieveParameters(*this, rev2::kRetrieve, kTransferLayout, [] { gorvath::ReadSettings(1); });
}

void GorvathDevice::WriteParameters()
{
    rev2::WriteParameters(*this,
                          {.gates = {[this] { return CheckValues().isTrue(); }},
                           .writeSettings = [] { return gorvath::WriteSettings(); },
                           .readBack = [] { gorvath::ReadSettings(2); },
                           .statements = {2, 3, 3, 3, 4}},
                          kTransferLayout);
}

} // namespace gorvath
