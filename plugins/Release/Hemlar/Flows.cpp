// The occupancy sensor's dialog flows: opening the dialog on a configuration request, retrieving
// the parameters again, sending them with their read-back, and saving them to a file.
#include "HemlarDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "CpAccessRev2.h"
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
#include "forms/Labels.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

#include "Qor_SplScr.h"

namespace hemlar {

using namespace qor;
using namespace qor::framework;

namespace {
// Dispatch ids: member 11 of the LonMark object yields its NV collection, member 4 of that an
// item, and member 8 of the NV its tag.
constexpr DispId kLonMarkObjectNvs = 11, kNvsItem = 4, kNvTag = 8;
// While a transfer runs the status panel stands beside the progress bar; afterwards it is as wide
// as the dialog less 60 twips. The transfers write their own status texts.
constexpr TransferScope::Layout kTransferLayout{2500, 60, false};

void showRelationMessage(int16_t id)
{
    forms::msgBox(gLoadResString(id, 1), forms::MsgBoxStyle::Critical, frmMain().caption());
}
} // namespace

// The order of the steps matters: the CPs are bound before they are read, the state texts are
// loaded before a state is shown, and the record is read before the boxes are filled from it.
void HemlarDevice::Display()
{
    traced(frmMainProcedure("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        frmMain_Form &form = frmMain();
        beginDisplay(f);
        f.step(3, [&] { FetchCPs(); });
        f.step(4, [&] {
            // Parts 1 to 6 of text 1101 go to slots 0 to 5, so occupancy 0 shows part 1. Slots 4
            // and 5 hold the texts for a value that is no state and for an NV that cannot be read.
            for (size_t i = 0; i < m_stateTexts.size(); ++i)
                m_stateTexts[i] = gLoadResString(1101, int16_t(i + 1));
        });
        f.step(5, [&] {
            ObjectRef nvs = object(s.gLonMarkObject).get(kLonMarkObjectNvs).toObject();
            Args item{Variant(kOccupancyNvItem)};
            // Kept in the shared state because ShowOccupancyState, the update handler and
            // StopMonitoring all work on this object.
            s.gMonitoredNv = object(nvs).get(kNvsItem, item).toObject();
        });
        f.step(6, [&] {
            // Set before the updates are activated, so that the first one already finds its
            // handler. The lambda holds this device by pointer, so the device must live as long as
            // frmLNS can call it.
            frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t tag, const QString &value, const ObjectRef &) {
                lns_OnNetworkVariableUpdate(tag, value);
            };
            // The NV's own tag is used because lns_OnNetworkVariableUpdate compares each update's
            // tag with the same member.
            const int16_t tag = object(s.gMonitoredNv).get(kNvTag).toInt16();
            rev2::ActivateBoundUpdate(s.gMonitoredNv, tag, VbTrue, true);
        });
        f.step(7, [&] { library(s.gSplScr).QorSplashProgressBarValue(90); });
        f.step(8, [&] { ShowOccupancyState(); });
        f.step(9, [&] { gLoadResStringsToForm(form); });
        f.step(10, [&] {
            // Runs after the form-wide text load so that the filled text is the one that stands:
            // the names of the two times, 1030 and 1031, replace the place holders of 1033.
            const QString text = fillPlaceHolders(gLoadResString(1033, 1),
                                                  {Variant(gLoadResString(1030, 1)), Variant(gLoadResString(1031, 1))});
            form.ctl<forms::Label>(QStringLiteral("lblMessage")).setCaption(text);
        });
        f.step(11, [&] {
            form.LoadResStringsToMenu();
            form.SetButtonCaptions();
        });
        f.step(12, [&] { hemlar::ReadSettings(0); });
        f.step(13, [&] { library(s.gSplScr).QorSplashProgressBarValue(100); });
        f.step(14, [&] { SetGeneralControls(); });
        // The same 60 twips as in kTransferLayout, so the panel has one width before and after a
        // transfer.
        f.step(15, [&] { form.StatusBar().panels()[1].put(QStringLiteral("Width"), Variant(double(form.width() - 60))); });
        f.step(16, [&] { form.ProgressBar().setVisible(false); });
        f.step(17, [&] { form.CommandButton(2).setEnabled(false); });
        f.step(18, [&] { library(s.gSplScr).QorSplashHide(); });
        f.step(19, [&] { form.show(); });
    });
}

void HemlarDevice::ReadParameters()
{
    // Part 1 selects the status text for this retrieval; Display uses part 0 and the read-back
    // after sending part 2.
    RetrieveParameters(*this, rev2::kRetrieve, kTransferLayout, [] { hemlar::ReadSettings(1); });
}

void HemlarDevice::WriteParameters()
{
    // The two gates look at different things: the first at the relation between the boxes as last
    // compared, the second at the raw range of the record. A hold time of 10 with a send time of
    // 12 is in range and is stopped by the first alone.
    rev2::WriteParameters(*this,
                          {.gates = {[this] {
                                         if (!m_relationInvalid)
                                             return true;
                                         showRelationMessage(1430);
                                         return false;
                                     },
                                     [this] { return CheckValues().isTrue(); }},
                           .writeSettings = [] { return hemlar::WriteSettings(); },
                           .readBack = [] { hemlar::ReadSettings(2); },
                           .statements = {3, 4, 5, 6, 7}},
                          kTransferLayout);
}

void HemlarDevice::SaveParameters()
{
    if (m_relationInvalid) {
        showRelationMessage(1431);
        return;
    }
    // This is the form's own save, not a call back into this override.
    frmMain().SaveParameters();
}

} // namespace hemlar
