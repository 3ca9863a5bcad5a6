// The flows of the light controller's dialog: opening it on a configuration request, retrieving
// the parameters again, sending them and reading them back.
#include "ArvoldDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "M_LcaSupport.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "frmLNS.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "automation/ScopeGuard.h"
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

#include "Qor_SplScr.h"

#include <optional>

namespace arvold {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int16_t kHourglass = 11;
constexpr float kNarrowStatus = 2520;
constexpr DispId kDeviceName = 1, kLonMarkObjectName = 2, kDeviceMode = 7, kDeviceCall38 = 38;
constexpr DispId kSystemMode = 5, kLonMarkObjectNvs = 11, kNvsItem = 4;

// Puts the form's name before the procedure's, and builds the trace line from the full heading.
Procedure proc(const char *name, const char *head)
{
    return {QStringLiteral("frmMain"), QString::fromLatin1(name),
            QStringLiteral("[frmMain] %1").arg(QString::fromLatin1(head))};
}

QString lonMarkObjectName() { return object(plugIn().gLonMarkObject).get(kLonMarkObjectName).toString(); }

void setStatusWidth(float width)
{
    frmMain().StatusBar().panels()[1].put(QStringLiteral("Width"), Variant(double(width)));
}

// The dialog while a transfer runs: hourglass, disabled, the status line narrowed beside the
// progress bar. Whichever way the flow is left, the dialog is usable again afterwards.
class TransferDisplay {
public:
    // Changes the pointer alone, so a flow can show that it is busy before show() disables the
    // dialog.
    void hourglass()
    {
        // Set before the form is touched: if a later line fails halfway, end() still has something
        // to undo.
        m_active = true;
        frmMain().setMousePointer(kHourglass);
    }
    void show(const QString &status)
    {
        m_active = true;
        frmMain_Form &form = frmMain();
        form.setStatusText(status);
        form.ProgressBar().setVisible(true);
        setStatusWidth(kNarrowStatus);
        form.setEnabled(false);
    }
    // Undoes hourglass() and show() together. Each part is a step of its own, so one that fails
    // does not keep the form from being enabled again.
    void end()
    {
        if (!m_active)
            return;
        // Cleared first, so the destructor finds nothing to do after an explicit end().
        m_active = false;
        ignoring([&](auto &f) {
            frmMain_Form &form = frmMain();
            f.step([&] { form.setMousePointer(0); });
            f.step([&] { form.setStatusText(gLoadResString(1517, 1)); });
            // The width is worked out from the form as it is now, not from a saved value, so it
            // also fits after show() narrowed the panel.
            f.step([&] { setStatusWidth(form.width() - 120); });
            f.step([&] { form.ProgressBar().setVisible(false); });
            f.step([&] { form.ProgressBar().setValue(0); });
            f.step([&] { form.setEnabled(true); });
        });
    }
    ~TransferDisplay() { end(); }

private:
    bool m_active = false;
};

// The LNS system's mode property, 1 while the CPs are written; its saved value comes back on
// every way out.
class SystemModeDuringWrites {
public:
    // Reads the old mode before writing the new one. If the read fails, nothing is saved and
    // restore() leaves the system alone.
    void set()
    {
        m_saved = object(plugIn().gSystem).get(kSystemMode).toInt16();
        object(plugIn().gSystem).put(kSystemMode, Variant(int16_t(1)));
    }
    void restore()
    {
        if (!m_saved)
            return;
        const int16_t saved = *m_saved;
        // Emptied before the mode is written, so the destructor does not write it a second time
        // after an explicit restore().
        m_saved.reset();
        skippingFailures([&](auto &f) { f.step([&] { object(plugIn().gSystem).put(kSystemMode, Variant(saved)); }); });
    }
    ~SystemModeDuringWrites() { restore(); }

private:
    std::optional<int16_t> m_saved;
};
} // namespace

// Opens the dialog in a fixed order: the CPs are bound before they are read, and the record is
// read before the controls are filled from it. The form is shown last, when the fill has already
// cleared the changed flag.
void ArvoldDevice::Display()
{
    traced(proc("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        f.step(1, [&] { library(s.gSplScr).QorSplashLicense3Text(gLoadResString(1501, 1)); });
        f.step(2, [&] {
            if (s.gDeviceFound.isTrue())
                frmMain().setCaption(object(s.gAppDevice).get(kDeviceName).toString() + QStringLiteral(" / ") +
                                     lonMarkObjectName());
        });
        f.step(3, [&] {
            if (LcaGetState(s.gAppDevice) != -1)
                object(s.gAppDevice).put(kDeviceMode, Variant(int16_t(4)));
        });
        f.step(4, [&] { FetchCPs(); });
        f.step(5, [&] {
            ObjectRef nvs = object(s.gLonMarkObject).get(kLonMarkObjectNvs).toObject();
            Args item{Variant(kLampNvItem)};
            s.gMonitoredNv = object(nvs).get(kNvsItem, item).toObject();
        });
        f.step(6, [&] {
            // The handler is in place before updates are activated below, so the first lamp update
            // finds it.
            frmLNS().lns_OnNetworkVariableUpdate = [](int32_t tag, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate(tag);
            };
            VbBool ok = VbTrue;
            ActivateBoundUpdate(s.gMonitoredNv, kLampTag, ok, VbTrue);
            // The flag is the inverse of the result: an activation that ends with ok false sets
            // the interface error.
            mainDialogValues().gInterfaceError = VbBool::fromBool(!ok.isTrue());
        });
        // The returned names are not needed here: the unread fields are kept in the plug-in's
        // state, and the fill in step 10 marks their controls.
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

// Replaces the record with the device's values, so edits not yet sent are lost. That is why it
// asks first when the changed flag is set, with the second button, No, as the default.
void ArvoldDevice::ReadParameters()
{
    traced(proc("ReadParameters", "Private Sub ReadParameters()"), [&](auto &f) {
        // Only a Yes, or no question at all, goes on: a failing question ends the retrieval too.
        bool retrieve = false;
        f.step(1, [&] {
            using namespace forms::MsgBoxStyle;
            if (frmMain().changedFlag()) {
                QString text = fillPlaceHolders(gLoadResString(1428, 1), {Variant(lonMarkObjectName())});
                if (forms::msgBox(text, YesNo | Question | DefaultButton2, frmMain().caption()) != forms::MsgBoxResult::Yes)
                    return;
            }
            retrieve = true;
        });
        if (!retrieve)
            return;
        // Created only after the question, so a refused retrieval leaves the dialog's display
        // untouched.
        TransferDisplay busy;
        f.step(2, [&] {
            busy.hourglass();
            busy.show(gLoadResString(1501, 1));
        });
        // From here on a failing step does not stop the next ones: the controls are filled and
        // checked even when the device could not be read in full.
        f.ignoreErrors();
        f.step([&] {
            if (LcaGetState(plugIn().gAppDevice) != -1)
                object(plugIn().gAppDevice).call(kDeviceCall38, Args{Variant(int16_t(1))});
        });
        f.step([&] { ReadSettings(); });
        f.step([&] { SetGeneralControls(); });
        // Checks what was just read, so a device value outside its limits is marked at once and
        // not first when sending.
        f.step([&] { CheckValues(); });
    });
}

// Checks the record, sends it, reads it back and compares the two. An invalid record ends the flow
// before the system mode or the device is touched.
void ArvoldDevice::WriteParameters()
{
    // Lives outside the traced block because the message is shown after it, when the dialog is
    // enabled and the system mode is back. If the flow fails before the comparison, the list stays
    // empty and no message follows.
    QStringList notWritten;
    traced(proc("WriteParameters", "Private Sub WriteParameters()"), [&](auto &f) {
        bool valid = true;
        f.step(1, [&] { valid = CheckValues().isTrue(); });
        if (!valid)
            f.leave();
        TransferDisplay busy;
        SystemModeDuringWrites mode;
        CpMirrorRecord sent;
        f.step(2, [&] { busy.hourglass(); });
        f.step(3, [&] { mode.set(); });
        f.step(4, [&] { busy.show(gLoadResString(1500, 1)); });
        QStringList failedWrites;
        f.step(5, [&] {
            // A copy is needed because ReadSettings overwrites the record. If 50 was sent and 40
            // comes back, only the copy still holds the 50 to compare with.
            sent = CpMirrorVar();
            failedWrites = arvold::WriteSettings();
        });
        f.step(6, [&] {
            frmMain().setStatusText(gLoadResString(1501, 2));
            const QStringList unread = arvold::ReadSettings();
            // A write that did not reach the device leaves the device's own value in its CP; one
            // whose read-back failed as well still shows what was sent, so it is named too.
            notWritten = cpsNotHolding(sent, CpMirrorVar(), failedWrites);
            // Has to come before markEdited below: the fill clears the changed flag at its end and
            // would wipe the mark.
            SetGeneralControls();
            // What the dialog shows is not known to be on the device: it stays an edit to send.
            if (!failedWrites.isEmpty() || !unread.isEmpty())
                markEdited();
        });
        f.step(7, [&] { busy.end(); });
        // The mode stays at 1 through the read-back and the fill as well, and goes back only after
        // the display has been reset.
        mode.restore();
    });
    if (notWritten.isEmpty())
        return;
    ignoring([&](auto &f) {
        f.step([&] {
            QString text = fillPlaceHolders(gLoadResString(1518, 1), {Variant(lonMarkObjectName()), Variant(notWritten.join(", "))});
            forms::msgBox(text, forms::MsgBoxStyle::Exclamation, frmMain().caption());
        });
    });
}

} // namespace arvold
