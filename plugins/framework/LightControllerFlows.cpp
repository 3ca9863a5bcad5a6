/*
 * Runs a light controller's dialog over the shared session state: Display binds, monitors, reads
 * and shows, while ReadParameters and WriteParameters pass the transfer to shared functions and
 * supply the callbacks. The device's part enters through the virtual FetchCPs, ReadSettings,
 * WriteSettings and cpsNotHolding, which CpSetLightController answers from one CP table. Two
 * values link the steps: gInterfaceError, set by Display and used up by endOfFill, and m_sent, the
 * copy of the record kept from a send until its read-back is compared.
 */
#include "LightControllerFlows.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "M_LcaSupport.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "frmLNS.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ProgressBar.h"

#include "Qor_SplScr.h"

namespace qor::framework {

namespace {
constexpr DispId kDeviceName = 1, kLonMarkObjectName = 2, kDeviceMode = 7;
constexpr DispId kLonMarkObjectNvs = 11, kNvsItem = 4;
// The status line beside the progress bar while a transfer runs, and "Finished !" at its end.
constexpr TransferScope::Layout kTransferLayout{2520, 120, true};

} // namespace

void LightControllerHooks::Display()
{
    traced(frmMainProcedure("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        beginDisplay(f);
        if (m_controller.setsDeviceMode)
            f.step(3, [&] {
                // -1 is what LcaGetState gives for a state it cannot read; the mode is then left
                // as it is.
                if (LcaGetState(s.gAppDevice) != -1)
                    object(s.gAppDevice).put(kDeviceMode, Variant(int16_t(4)));
            });
        f.step(4, [&] { FetchCPs(); });
        f.step(5, [&] {
            ObjectRef nvs = object(s.gLonMarkObject).get(kLonMarkObjectNvs).toObject();
            Args item{Variant(m_controller.lampNvItem)};
            s.gMonitoredNv = object(nvs).get(kNvsItem, item).toObject();
        });
        f.step(6, [&] {
            // Set before monitoring starts, so an update that comes at once finds its handler. The
            // handler holds this, so the hooks object must outlive it.
            frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t tag, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate(tag);
            };
            VbBool ok = VbTrue;
            ActivateBoundUpdate(s.gMonitoredNv, m_controller.lampTag, ok, VbTrue);
            // Only noted here; endOfFill shows the message once the pages are filled in step 10.
            mainDialogValues().gInterfaceError = VbBool::fromBool(!ok.isTrue());
        });
        f.step(7, [&] { ReadSettings(); });
        f.step(8, [&] {
            frmMain().ProgressBar().setValue(0);
            frmMain().setStatusText(gLoadResString(1517, 1));
            library(s.gSplScr).QorSplashProgressBarValue(100);
        });
        f.step(9, [&] {
            mainDialogValues().gAdvancedMode = VbFalse;
            ShowAdvancedFrames();
        });
        f.step(10, [&] { SetGeneralControls(); });
        f.step(11, [&] {
            library(s.gSplScr).QorSplashHide();
            frmMain().show();
        });
    });
}

void LightControllerHooks::endOfFill()
{
    VbBool &interfaceError = mainDialogValues().gInterfaceError;
    if (interfaceError.isTrue())
        forms::msgBox(gLoadResString(1524, 1), forms::MsgBoxStyle::Critical);
    // Cleared after the message, so that a later refill of the pages does not repeat it.
    interfaceError = VbFalse;
    frmMain().setChangedFlag(false);
    frmMain().CommandButton(2).setEnabled(false);
}

void LightControllerHooks::ReadParameters()
{
    RetrieveParameters(*this, kFirstRevisionRetrieve, kTransferLayout, [this] { ReadSettings(); });
}

void LightControllerHooks::WriteParameters()
{
    // Filled by readBack and used by report, so it lives outside both; the callbacks hold it by
    // reference and must have run before this method returns.
    QStringList notWritten;
    // The qualified name is needed: the member of the same name hides the free function.
    qor::framework::WriteParameters(
        *this, kTransferLayout,
        {.modeBracket = true,
         .writeSettings = [this] { return WriteSettings(); },
         .readBack =
             [&](const CpWriteResults &written) {
                 const QStringList unread = ReadSettings();
                 // A write that did not reach the device leaves the device's own value in its CP;
                 // one whose read-back failed as well still shows what was sent, so it is named too.
                 notWritten = cpsNotHolding(written);
                 // Must come before markEdited: the fill ends in endOfFill, which clears the
                 // changed flag and would wipe the mark.
                 SetGeneralControls();
                 // What the dialog shows is not known to be on the device: it stays an edit to send.
                 if (!written.failed().isEmpty() || !unread.isEmpty())
                     markEdited();
             },
         .report =
             [&](const CpWriteResults &written) {
                 ReportFailedCpWrites(notWritten);
                 ReportLeftOutCps(written.leftOut());
             }});
}

void CpSetLightController::FetchCPs() { FetchCpSet(cpSet()); }

QStringList CpSetLightController::ReadSettings() { return ReadCpSet(cpSet()); }

CpWriteResults CpSetLightController::WriteSettings()
{
    const CpSet set = cpSet();
    // Copied before the write because the read-back overwrites the record. With 80 sent and 50
    // read back, m_sent still holds 80 and the record 50, so the difference shows.
    m_sent.assign(set.record.begin(), set.record.end());
    return WriteCpSet(set);
}

QStringList CpSetLightController::cpsNotHolding(const CpWriteResults &written)
{
    const CpSet set = cpSet();
    // Nothing sent yet: every field is as sent.
    if (m_sent.size() != set.record.size())
        m_sent.assign(set.record.begin(), set.record.end());
    return qor::framework::cpsNotHolding(set, m_sent, set.record, written);
}

void CpSetLightController::ReleaseCps() { releaseCpSet(cpSet()); }

} // namespace qor::framework
