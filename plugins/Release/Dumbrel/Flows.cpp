// The infrared receiver's dialog flows: opening the dialog on a configuration request, retrieving
// the parameters again, sending them with their read-back, and saving them to a file.
#include "DumbrelDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"
#include "LiveCommands.h"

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
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ListView.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

#include "Qor_SplScr.h"

namespace dumbrel {

using namespace qor;
using namespace qor::framework;

namespace {
// While a transfer runs the status panel is 2800 twips wide beside the progress bar; afterwards
// it is as wide as the dialog less 60 twips. The transfers write their own status texts.
constexpr TransferScope::Layout kTransferLayout{2800, 60, false};

// The critical-stop message over a refused send or save of an invalid group.
void refuseInvalidGroup(int16_t textId)
{
    forms::msgBox(gLoadResString(textId, 1), forms::MsgBoxStyle::Critical);
}
} // namespace

void DumbrelDevice::Display()
{
    traced(frmMainProcedure("Display", "Public Sub Display()"), [&](auto &f) {
        beginDisplay(f);
        // The system refusing the mode property is no error: the dialog runs without live commands.
        f.step(3, [&] { gOnLine = VbBool::fromBool(systemModeZeroTaken()); });
        f.step(4, [&] { addCommandRows(gChannelRow(), 500, 400); });
        f.step(6, [&] {
            gDisplayBusy = VbTrue;
            frmLNS().lns_OnNetworkVariableUpdate = [](int32_t tag, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate(tag);
            };
        });
        f.step(7, [&] { gCommandText() = loadCommandTexts(); });
        f.step(8, [&] { FetchCPs(); });
        f.step(9, [&] { rev2::hideProgressBar(); });
        rev2::endDisplay(f, 10, *this, [] { dumbrel::ReadSettings(1); });
        f.step(16, [&] { gDisplayBusy = VbFalse; });
    });
}

void DumbrelDevice::ReadParameters()
{
    RetrieveParameters(*this, rev2::kRetrieve, kTransferLayout, [] { dumbrel::ReadSettings(1); });
}

void DumbrelDevice::WriteParameters()
{
    rev2::WriteParameters(*this,
                          {.gates = {[this] { return CheckValues().isTrue(); },
                                     [] {
                                         if (!groupMarkedInvalid())
                                             return true;
                                         refuseInvalidGroup(1408);
                                         return false;
                                     }},
                           .writeSettings = [] { return dumbrel::WriteSettings(); },
                           .readBack = [] { dumbrel::ReadSettings(2); },
                           .statements = {3, 4, 5, 6, 7}},
                          kTransferLayout);
}

void DumbrelDevice::SaveParameters()
{
    frmMain().SaveParameters([] {
        if (!groupMarkedInvalid())
            return true;
        refuseInvalidGroup(1409);
        return false;
    });
}

} // namespace dumbrel
