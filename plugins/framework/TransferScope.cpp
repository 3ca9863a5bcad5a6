// The main dialog as a device's Display opens it and around a transfer, what a send says and
// leaves when the device did not take every value or could not be read for some, and the mark of
// values that were not read.
#include "TransferSupport.h"

#include "LibraryRef.h"
#include "M_LcaSupport.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

#include "Qor_SplScr.h"

namespace qor::framework {

namespace {
constexpr int16_t kHourglass = 11, kDefaultPointer = 0;
// Also serves as the test value in showUnreadMark, which recognises a marked control by exactly
// this colour.
constexpr int32_t kInvalidColour = 255; // red
constexpr DispId kDeviceName = 1, kLonMarkObjectName = 2, kDeviceCall38 = 38;
} // namespace

// Both strings must be Latin-1. A head of "Private Sub X()" gives the trace text "[frmMain]
// Private Sub X()".
Procedure frmMainProcedure(const char *name, const char *head)
{
    return {QStringLiteral("frmMain"), QString::fromLatin1(name), QStringLiteral("[frmMain] %1").arg(QString::fromLatin1(head))};
}

QString lonMarkObjectName() { return object(plugIn().gLonMarkObject).get(kLonMarkObjectName).toString(); }

void beginDisplay(Frame<void> &f)
{
    M_PlugInState &s = plugIn();
    // The status line belongs to the splash window, not the dialog, so this step does not touch
    // frmMain.
    f.step(1, [&] { library(s.gSplScr).QorSplashLicense3Text(gLoadResString(1501, 1)); });
    f.step(2, [&] { showDeviceCaption(); });
}

void dialogStatus(const QString &text)
{
    if (frmMainLoaded())
        frmMain().setStatusText(text);
}

void setStatusPanelWidth(float Width)
{
    frmMain().StatusBar().panels()[1].put(QStringLiteral("Width"), Variant(double(Width)));
}

void TransferScope::hourglass()
{
    // Set before the pointer changes, so that end() also cleans up when the next call raises.
    m_active = true;
    frmMain().setMousePointer(kHourglass);
}

void TransferScope::show(const QString &status)
{
    // Marked active first, for the same reason as in hourglass(): a failure part of the way
    // through still leaves end() to undo what was done.
    m_active = true;
    frmMain_Form &form = frmMain();
    form.setStatusText(status);
    form.ProgressBar().setVisible(true);
    setStatusPanelWidth(m_layout.narrowStatusWidth);
    form.setEnabled(false);
}

// Undoes both hourglass() and show(), whichever of them ran; resetting something that was not
// changed does no harm to the flow.
void TransferScope::end()
{
    if (!m_active)
        return;
    // Cleared before the work, so an explicit end() followed by the destructor restores the dialog
    // once.
    m_active = false;
    // Each reset is a step of its own: one that fails is passed over and the later ones still run,
    // above all the enabling at the end. This also keeps errors from leaving the destructor.
    skippingFailures([&](auto &f) {
        frmMain_Form &form = frmMain();
        f.step([&] { form.setMousePointer(kDefaultPointer); });
        if (m_layout.finishedText)
            f.step([&] { form.setStatusText(gLoadResString(1517, 1)); });
        // Computed from the dialog's present width: 9000 wide with a margin of 300 gives a panel
        // of 8700.
        f.step([&] { setStatusPanelWidth(form.width() - m_layout.statusMargin); });
        f.step([&] { form.ProgressBar().setVisible(false); });
        if (m_layout.finishedText)
            f.step([&] { form.ProgressBar().setValue(0); });
        f.step([&] { form.setEnabled(true); });
    });
}

namespace {
// Names the CPs once, in text `textId` with the LonMark object's name, as a warning over the dialog.
void reportCps(int16_t textId, const QStringList &cpNames)
{
    // Callers pass their lists unchecked; an empty one shows no box.
    if (cpNames.isEmpty())
        return;
    skippingFailures([&](auto &f) {
        // The warning stands also when the object cannot tell its name.
        QString name;
        f.step([&] { name = lonMarkObjectName(); });
        f.step([&] {
            // The first placeholder takes the object's name, the second all CPs in one string: X
            // and Y become "X, Y".
            const QString text = fillPlaceHolders(gLoadResString(textId, 1), {Variant(name), Variant(cpNames.join(", "))});
            forms::msgBox(text, forms::MsgBoxStyle::Exclamation, frmMain().caption());
        });
    });
}
} // namespace

void ReportFailedCpWrites(const QStringList &cpNames) { reportCps(1518, cpNames); }

void ReportLeftOutCps(const QStringList &cpNames) { reportCps(1519, cpNames); }

void CpWriteResults::reportAfterReadBack() const
{
    // Done before the warnings, which wait for the user, so the edit is already marked while they
    // are open. CPs that were only left out do not mark the dialog as edited.
    if (!m_failed.isEmpty())
        markEdited();
    ReportFailedCpWrites(m_failed);
    ReportLeftOutCps(m_leftOut);
}

void showUnreadMark(forms::Control &control, bool unread, bool invalid, int32_t normalColour)
{
    // Unread wins over everything. Otherwise only a control in the invalid colour is changed, and
    // only when its value is valid: a red control with a known, valid value returns to
    // normalColour, a red one with an invalid value stays red, and other colours are left alone.
    if (unread)
        control.setForeColor(kInvalidColour);
    else if (control.foreColor() == kInvalidColour && !invalid)
        control.setForeColor(normalColour);
}

void showDeviceCaption()
{
    M_PlugInState &s = plugIn();
    // A device "D1" with the object "Pump" gives "D1 / Pump".
    if (s.gDeviceFound.isTrue())
        frmMain().setCaption(object(s.gAppDevice).get(kDeviceName).toString() + QStringLiteral(" / ") + lonMarkObjectName());
}

void askDeviceBeforeRead(bool onlyWhenStateKnown)
{
    const ObjectRef &device = plugIn().gAppDevice;
    // LcaGetState is called only when the flag asks for it; its result -1 stands for a state that
    // could not be read, and the device is then not asked.
    if (onlyWhenStateKnown && LcaGetState(device) == -1)
        return;
    object(device).call(kDeviceCall38, Args{Variant(int16_t(1))});
}

bool retrieveConfirmed()
{
    // Returns before the object's name is read, so an unedited dialog cannot fail here on that
    // lookup.
    if (!frmMain().changedFlag())
        return true;
    using namespace forms::MsgBoxStyle;
    const QString text = fillPlaceHolders(gLoadResString(1428, 1), {Variant(lonMarkObjectName())});
    // Only Yes counts as consent; any other result keeps the edits.
    return forms::msgBox(text, YesNo | Question | DefaultButton2, frmMain().caption()) == forms::MsgBoxResult::Yes;
}

void markEdited()
{
    // The flag and the button go together: retrieveConfirmed() reads the flag, and the button lets
    // the user send the edit.
    frmMain().setChangedFlag(true);
    frmMain().CommandButton(2).setEnabled(true);
}

} // namespace qor::framework
