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
constexpr DispId kSystemMode = 5;
// While a transfer runs the status panel is 2800 twips wide beside the progress bar; afterwards
// it is as wide as the dialog less 60 twips. The transfers write their own status texts.
constexpr TransferScope::Layout kTransferLayout{2800, 60, false};

Procedure proc(const char *name, const char *head)
{
    return {QStringLiteral("frmMain"), QString::fromLatin1(name), QStringLiteral("[frmMain] %1").arg(QString::fromLatin1(head))};
}

forms::ListView &commandList() { return frmMain().ctl<forms::ListView>(QStringLiteral("lvwLatestCommand")); }

void setStatusWidth(float width) { frmMain().StatusBar().panels()[1].put(QStringLiteral("Width"), Variant(double(width))); }

// One row per channel with its number, and the columns sized to the list.
void addCommandRows()
{
    forms::ListView &list = commandList();
    for (int k = 0; k < kChannelCount; ++k) {
        auto row = list.listItems().add();
        row->text = QString::number(k + 1);
        row->changed();
        gChannelRow()[size_t(k)] = row;
    }
    const float width = list.width();
    const float widths[] = {450, width / 2 - 500, width / 2 - 450, 400};
    for (int c = 0; c < 4; ++c) {
        list.columnHeaders()[c + 1].width = widths[c];
        list.columnHeaders()[c + 1].changed();
    }
}

// The critical-stop message over a refused send or save of an invalid group.
void refuseInvalidGroup(int16_t textId)
{
    forms::msgBox(gLoadResString(textId, 1), forms::MsgBoxStyle::Critical);
}
} // namespace

void DumbrelDevice::Display()
{
    traced(proc("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        f.step(1, [&] { library(s.gSplScr).QorSplashLicense3Text(gLoadResString(1501, 1)); });
        f.step(2, [&] { showDeviceCaption(); });
        // The system refusing the mode property is no error: the dialog runs without live commands.
        f.step(3, [&] {
            const bool online = skippingFailures<bool>([&](auto &g) {
                g.step([&] {
                    object(s.gSystem).put(kSystemMode, Variant(int16_t(0)));
                    g.result = true;
                });
            });
            gOnLine = VbBool::fromBool(online);
        });
        f.step(4, [&] { addCommandRows(); });
        f.step(6, [&] {
            gDisplayBusy = VbTrue;
            frmLNS().lns_OnNetworkVariableUpdate = [](int32_t tag, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate(tag);
            };
        });
        f.step(7, [&] { gCommandText() = loadCommandTexts(); });
        f.step(8, [&] { FetchCPs(); });
        f.step(9, [&] {
            frmMain().ProgressBar().setVisible(false);
            setStatusWidth(frmMain().width() - 60);
        });
        f.step(10, [&] {
            gLoadResStringsToForm(frmMain());
            frmMain().LoadResStringsToMenu();
            frmMain().SetButtonCaptions();
        });
        f.step(11, [&] { dumbrel::ReadSettings(1); });
        f.step(12, [&] { library(s.gSplScr).QorSplashProgressBarValue(100); });
        f.step(13, [&] { SetGeneralControls(); });
        f.step(14, [&] { library(s.gSplScr).QorSplashHide(); });
        f.step(15, [&] { frmMain().show(); });
        f.step(16, [&] { gDisplayBusy = VbFalse; });
    });
}

void DumbrelDevice::ReadParameters() { rev2::ReadParameters([] { dumbrel::ReadSettings(1); }, kTransferLayout); }

void DumbrelDevice::WriteParameters()
{
    CpWriteResults written;
    traced(proc("WriteParameters", "Private Sub WriteParameters()"), [&](auto &f) {
        bool valid = true;
        f.step(1, [&] { valid = CheckValues().isTrue(); });
        if (!valid)
            return;
        f.step(2, [&] {
            valid = !groupMarkedInvalid();
            if (!valid)
                refuseInvalidGroup(1408);
        });
        if (!valid)
            return;
        // The dialog is usable again whichever way the send is left.
        TransferScope busy(kTransferLayout);
        f.step(3, [&] {
            busy.hourglass();
            busy.show(gLoadResString(1500, 1));
        });
        f.step(4, [&] { written = dumbrel::WriteSettings(); });
        f.step(5, [&] { dumbrel::ReadSettings(2); });
        f.step(6, [&] {
            SetGeneralControls();
            frmMain().setChangedFlag(false);
        });
        f.step(7, [&] { frmMain().CommandButton(2).setEnabled(false); });
    });
    written.reportAfterReadBack();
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
