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
#include "TransferSupport.h"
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

Procedure proc(const char *name, const char *head)
{
    return {QStringLiteral("frmMain"), QString::fromLatin1(name), QStringLiteral("[frmMain] %1").arg(QString::fromLatin1(head))};
}
} // namespace

void BelrixDevice::Display()
{
    traced(proc("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        beginDisplay(f);
        f.step(3, [&] {
            gOnLine = VbTrue;
            gDisplayBusy = VbTrue;
        });
        // The system refusing the mode property is no error: the dialog runs without live values.
        f.step(4, [&] { gOnLine = VbBool::fromBool(systemModeZeroTaken()); });
        f.step(5, [&] { FetchCPs(); });
        f.step(6, [&] {
            frmMain().ProgressBar().setVisible(false);
            setStatusPanelWidth(frmMain().width() - 60);
        });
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
        f.step(8, [&] {
            gLoadResStringsToForm(frmMain());
            frmMain().LoadResStringsToMenu();
            frmMain().SetButtonCaptions();
        });
        f.step(9, [&] { belrix::ReadSettings(1); });
        f.step(10, [&] { library(s.gSplScr).QorSplashProgressBarValue(100); });
        f.step(11, [&] { SetGeneralControls(); });
        f.step(12, [&] { library(s.gSplScr).QorSplashHide(); });
        f.step(13, [&] { frmMain().show(); });
    });
}

void BelrixDevice::ReadParameters()
{
    traced(proc("ReadParameters", "Private Sub ReadParameters()"), [&](auto &f) {
        TransferScope busy(kTransferLayout);
        if (!beginRetrieve(f, busy))
            return;
        f.ignoreErrors();
        f.step([&] { belrix::ReadSettings(1); });
        f.step([&] { CheckValues(); });
        f.step([&] { SetGeneralControls(); });
        f.step([&] {
            frmMain().setChangedFlag(false);
            frmMain().CommandButton(2).setEnabled(false);
        });
    });
}

void BelrixDevice::WriteParameters()
{
    CpWriteResults written;
    traced(proc("WriteParameters", "Private Sub WriteParameters()"), [&](auto &f) {
        bool valid = true;
        f.step(1, [&] { valid = CheckValues().isTrue(); });
        if (!valid)
            return;
        // The dialog is usable again whichever way the send is left.
        TransferScope busy(kTransferLayout);
        f.step(2, [&] { busy.start(gLoadResString(1500, 1)); });
        f.step(3, [&] { written = belrix::WriteSettings(); });
        f.step(4, [&] { belrix::ReadSettings(2); });
        f.step(5, [&] { SetGeneralControls(); });
        f.step(6, [&] {
            frmMain().CommandButton(2).setEnabled(false);
            frmMain().setChangedFlag(false);
        });
        f.step(7, [&] {
            // The read-back ends in "Finished !"; over values the device refused it says so instead.
            if (!written.failed().isEmpty())
                frmMain().setStatusText(fillPlaceHolders(gLoadResString(1518, 1), {Variant(lonMarkObjectName()),
                                                                              Variant(written.failed().join(", "))})
                                            .section(QStringLiteral("\r\n"), 0, 0));
        });
    });
    written.reportAfterReadBack();
}

} // namespace belrix
