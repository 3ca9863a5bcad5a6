/*
 * Runs the fixed order of the second-revision dialogs' display, read and send, while the device
 * passes in its own reads, writes and checks as callbacks. Statement numbers given by the caller
 * keep each device's error reports distinct. In a send, one CpWriteResults carries the outcome of
 * the writes past the read-back to the final report. The flows share the library objects of
 * plugIn() and the one main dialog.
 */
#include "Rev2Flows.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "MainDialogLink.h"
#include "MainDialogHooks.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"

#include "Qor_SplScr.h"
#include "forms/Buttons.h"
#include "forms/ProgressBar.h"
#include "runtime/PhaseLog.h"

namespace qor::framework::rev2 {

void hideProgressBar()
{
    frmMain().ProgressBar().setVisible(false);
    // With the bar gone the panel takes its room: a dialog 9000 twips wide gets a panel of 8940.
    setStatusPanelWidth(frmMain().width() - 60);
}

void localiseDialog()
{
    gLoadResStringsToForm(frmMain());
    frmMain().LoadResStringsToMenu();
    frmMain().SetButtonCaptions();
}

// Uses six consecutive statement numbers: with first = 5 they are 5 to 10, so the caller's next
// free one is 11. The CPs are read before SetGeneralControls fills the pages from them, and the
// dialog is shown only once it is filled.
void endDisplay(Frame<void> &f, int16_t first, MainDialogHooks &device, const std::function<void()> &readSettings)
{
    M_PlugInState &s = plugIn();
    f.step(first, [&] { localiseDialog(); });
    f.step(first + 1, [&] { readSettings(); });
    f.step(first + 2, [&] { library(s.gSplScr).QorSplashProgressBarValue(100); });
    f.step(first + 3, [&] { device.SetGeneralControls(); });
    f.step(first + 4, [&] { library(s.gSplScr).QorSplashHide(); });
    f.step(first + 5, [&] { frmMain().show(); });
}

void ReadSettings(int16_t StatusText, const std::function<void()> &checkCp,
                  const std::function<void(Frame<void> &)> &reads, std::array<int16_t, 2> finished)
{
    const qor::phase::Span span("ReadSettings");
    traced({QStringLiteral("M_PlugIn"), QStringLiteral("ReadSettings"),
            QStringLiteral("[M_PlugIn] ReadSettings(ByVal StatusText As Integer)")},
           [&](auto &f) {
               f.step(1, [&] { checkCp(); });
               f.step(2, [&] { dialogStatus(gLoadResString(1501, StatusText)); });
               // The device numbers its own statements here; they should lie between 2 and
               // finished[0] to keep error reports unambiguous.
               reads(f);
               f.step(finished[0], [&] { dialogStatus(gLoadResString(1517, 1)); });
               f.step(finished[1], [&] { dialogProgress(0); });
           });
}

CpWriteResults WriteSettings(SettingsSend send, const std::function<void(Frame<void> &, CpWriteResults &)> &writes)
{
    // The body below runs in skippingFailures instead of traced, so the trace text is written by
    // hand, and only when a hook is set.
    if (traceHook())
        traceHook()(QStringLiteral("[M_PlugIn] Public Sub WriteSettings()"));
    // Declared outside the frame so that the results noted so far are returned even when steps
    // fail.
    CpWriteResults written;
    skippingFailures([&](auto &f) {
        SystemModeBracket mode(send.restoreUnreadMode);
        // The old mode has to be kept before set() changes it, or the restore would give back the
        // new value.
        f.step([&] { mode.keep(); });
        f.step([&] { mode.set(); });
        // Decided once, so that the enabling at the end matches the disabling here even if the
        // dialog's state changes in between.
        const bool hold = send.holdDialog && frmMainLoaded();
        if (hold)
            f.step([&] { frmMain().setEnabled(false); });
        f.step([&] { dialogStatus(gLoadResString(1500, 1)); });
        writes(f, written);
        mode.restore();
        // "Finished !" only over values the device took.
        if (written.failed().isEmpty())
            f.step([&] { dialogStatus(gLoadResString(1517, 1)); });
        f.step([&] { dialogProgress(0); });
        if (hold)
            f.step([&] { frmMain().setEnabled(true); });
    });
    return written;
}

void WriteParameters(MainDialogHooks &device, const SendSteps &steps, TransferScope::Layout layout)
{
    CpWriteResults written;
    traced(frmMainProcedure("WriteParameters", "Private Sub WriteParameters()"),
           [&](auto &f) {
               // Gates count from 1, so two gates take statements 1 and 2. The later numbers come
               // from steps.statements and do not shift when a gate is added; the device has to
               // adjust them itself.
               int16_t statement = 1;
               for (const auto &gate : steps.gates) {
                   bool go = true;
                   f.step(statement++, [&] { go = gate(); });
                   if (!go)
                       return;
               }
               const int16_t start = steps.statements[0], write = steps.statements[1], readBack = steps.statements[2],
                             refill = steps.statements[3], done = steps.statements[4];
               // The dialog is usable again whichever way the send is left.
               TransferScope busy(layout);
               f.step(start, [&] { busy.start(gLoadResString(1500, 1)); });
               f.step(write, [&] { written = steps.writeSettings(); });
               // The read-back precedes the refill so that the pages show what the device now
               // holds, not what was typed.
               f.step(readBack, [&] { steps.readBack(); });
               f.step(refill, [&] { device.SetGeneralControls(); });
               // Comes after the refill, so a changed flag raised by filling the controls is
               // cleared as well.
               f.step(done, [&] {
                   frmMain().setChangedFlag(false);
                   frmMain().CommandButton(2).setEnabled(false);
               });
               // Runs last because the read-back sets its own status text, which would otherwise
               // replace the names.
               if (steps.statusNamesFailedCps && !written.failed().isEmpty())
                   f.step(int16_t(done + 1), [&] {
                       const QString text = fillPlaceHolders(gLoadResString(1518, 1), {Variant(lonMarkObjectName()),
                                                                                       Variant(written.failed().join(", "))});
                       // The panel has room for one line: "A\r\nB" is cut to "A".
                       frmMain().setStatusText(text.section(QStringLiteral("\r\n"), 0, 0));
                   });
           });
    // Called after the busy scope has ended and the changed flag was cleared, so refused CPs can
    // remain edits to send. A gate's return leaves only the lambda above, so this line is reached
    // then too, with an empty result.
    written.reportAfterReadBack();
}

} // namespace qor::framework::rev2
