/*
 * Moves the CPs of both push buttons between the device and the shared record. FetchCPs binds each
 * button's CPs and command NV into gButtons and fills its list row; ReadSettings and WriteSettings
 * then go through these bindings to and from CpMirrorVar, and CheckValues tests the record against
 * its limits. The transfers skip a CP that is not bound, so FetchCPs has to run first.
 */
#include "CpTransfer.h"

#include "CpAccess.h"
#include "CpAccessRev2.h"
#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "automation/ScopeGuard.h"
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "runtime/PhaseLog.h"

#include "Qor_IniFil.h"
#include "Qor_SplScr.h"

namespace gorvath {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kLonMarkObjectsItem = 4, kLonMarkObjectName = 2, kLonMarkObjectNvs = 11;
constexpr DispId kNvValue = 20, kNvFormat = 24, kNvChanging = 31;
constexpr int32_t kRed = 0x000000FF;
const QString kModule = QStringLiteral("M_PlugIn");
// Indexed by Cp, as are kLength and the pointers in field(). The three must keep one order, or a
// value would travel under another CP's name or width.
const char *const kNames[kCpCount] = {"DimSpeed", "SwitchOffTimer", "ToggleSwitch"};
constexpr int16_t kLength[kCpCount] = {2, 2, 1};

// The record field of a CP of push button i.
int32_t &field(int i, Cp c)
{
    ButtonRecord &b = CpMirrorVar().button[size_t(i)];
    // The array is local but points into the global record, so the returned reference stays valid
    // and writing through it changes the record.
    int32_t *fields[kCpCount] = {&b.DimSpeed, &b.SwitchOffTimer, &b.ToggleSwitch};
    return *fields[c];
}

// The progress of the n-th of the six transfers (from 0): 16, 32, 48, 64, 80, 100.
int16_t progressOf(int n) { return n == 5 ? 100 : int16_t(16 * (n + 1)); }

// The NV's value format switched with its settings held while it changes.
void setNvFormat(const ObjectRef &nv, const QString &format)
{
    object(nv).put(kNvChanging, Variant(VbTrue));
    object(nv).put(kNvFormat, Variant(format));
    object(nv).put(kNvChanging, Variant(VbFalse));
}
} // namespace

const QString kCpSection = QStringLiteral("Varnel Gorvath CPs 1.0 ");

QString cpName(Cp c) { return QString::fromLatin1(kNames[c]); }

std::array<ButtonBinding, kButtonCount> &gButtons()
{
    static std::array<ButtonBinding, kButtonCount> buttons;
    return buttons;
}

// Only drops the references. StopButtonMonitoring needs the NVs and skips empty ones, so it has to
// run before this.
void releaseCps()
{
    for (ButtonBinding &b : gButtons()) {
        for (ObjectRef &c : b.cp)
            c.reset();
        b.nv.reset();
        b.blockName.clear();
    }
}

// FetchCPs uses these rows without a null check, so both must be set before it is called.
std::array<std::shared_ptr<forms::ListItem>, kButtonCount> &gButtonRow()
{
    static std::array<std::shared_ptr<forms::ListItem>, kButtonCount> rows;
    return rows;
}

CommandTexts &gCommandText()
{
    static CommandTexts texts;
    return texts;
}

// For each button, looks up the template and object index in the INI file, gets the block from the
// device, binds its CPs and, on-line, its command NV, and then shows the block name and latest
// command in the button's row.
void FetchCPs()
{
    const qor::phase::Span span("FetchCPs");
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        M_PlugInState &s = plugIn();
        for (int i = 0; i < kButtonCount; ++i) {
            ButtonBinding &button = gButtons()[size_t(i)];
            forms::ListItem *row = gButtonRow()[size_t(i)].get();
            int16_t templateIndex = -1, objectIndex = -1;
            ObjectRef block;
            f.step(1, [&] { templateIndex = library(s.gIniFil).QorIniGetDvtIndex10(s.gAppDevice); });
            f.step(2, [&] {
                // Registrations count from 1: button index 0 asks for registration 1.
                int16_t registration = int16_t(i + 1);
                objectIndex = library(s.gIniFil).QorIniGetLmOIndex10(registration, templateIndex);
            });
            f.step(3, [&] {
                Args index{Variant(objectIndex)};
                block = object(s.gLonMarkObjects).get(kLonMarkObjectsItem, index).toObject();
            });
            for (int c = 0; c < kCpCount; ++c)
                f.step(4, [&] { rev2::FetchCp(cpName(Cp(c)), kCpSection, block, button.cp[size_t(c)]); });
            f.step(5, [&] { library(s.gSplScr).QorSplashProgressBarValue(int16_t(60 + 10 * i)); });
            f.step(6, [&] {
                // The return leaves only this step, not the loop. Off-line the NV stays unbound,
                // and the probe further down then marks the row as not connected.
                if (!gOnLine.isTrue())
                    return;
                ObjectRef nvs = object(block).get(kLonMarkObjectNvs).toObject();
                Args item{Variant(kButtonNvItem)};
                button.nv = object(nvs).get(QStringLiteral("Item"), item).toObject();
                rev2::ActivateBoundUpdate(button.nv, int16_t(i + 1), VbTrue);
            });
            f.step(7, [&] {
                button.blockName = object(block).get(kLonMarkObjectName).toString();
                row->setSubItem(1, button.blockName);
            });
            // A command NV that cannot be read (also one left unbound off-line) is no error.
            const bool readable = skippingFailures<bool>([&](auto &g) {
                g.step([&] {
                    // The value is thrown away; only whether the read succeeds matters. If it
                    // fails, the next line is not reached and the result stays false.
                    object(button.nv).get(kNvValue);
                    g.result = true;
                });
            });
            if (!readable) {
                f.step(8, [&] { showNotConnected(*row, gCommandText()); });
                // Goes on with the next button, so one unreadable NV does not keep the other from
                // being bound.
                continue;
            }
            QString text;
            // RAW has to be in force before the value is read, since showLatestCommand gets the
            // text of that read. The format is switched again only after the row is filled.
            f.step(9, [&] { setNvFormat(button.nv, QStringLiteral("RAW")); });
            f.step(9, [&] { text = object(button.nv).get(kNvValue).toString(); });
            f.step(10, [&] { showLatestCommand(*row, text, gCommandText()); });
            f.step(11, [&] { setNvFormat(button.nv, QString()); });
        }
    });
}

void CheckCp()
{
    if (traceHook())
        traceHook()(QStringLiteral("[M_PlugIn] Public Sub CheckCp()"));
}

// Reads up to six CPs one after another into the record, with the dialog disabled meanwhile.
void ReadSettings(int16_t StatusText)
{
    const qor::phase::Span span("ReadSettings");
    traced({kModule, QStringLiteral("ReadSettings"),
            QStringLiteral("[M_PlugIn] ReadSettings(ByVal StatusText As Integer)")},
           [&](auto &f) {
               // Whichever way the reads end, the dialog is usable again and says it is done: a
               // disabled dialog could not even be closed.
               const bool shown = frmMainLoaded();
               // The flag is taken once, so the guard undoes exactly what was done here.
               if (shown)
                   frmMain().setEnabled(false);
               ScopeGuard usable([&] {
                   if (!shown)
                       return;
                   // This runs while the scope is being left, possibly because of an error, so a
                   // failure here must not raise another. Separate steps keep the status text and
                   // progress apart from the call that enables the dialog.
                   skippingFailures([&](auto &g) {
                       g.step([&] { dialogStatus(gLoadResString(1517, 1)); });
                       g.step([&] { dialogProgress(0); });
                       g.step([&] { frmMain().setEnabled(true); });
                   });
               });
               f.step(2, [&] { gorvath::CheckCp(); });
               f.step(3, [&] { dialogStatus(gLoadResString(1501, StatusText)); });
               // One counter covers both buttons and also drives the progress: n = 4 is i = 1 and
               // c = 1, the SwitchOffTimer of push button 2, at 80 percent.
               for (int n = 0; n < kButtonCount * kCpCount; ++n) {
                   const int i = n / kCpCount;
                   const Cp c = Cp(n % kCpCount);
                   ObjectRef &cp = gButtons()[size_t(i)].cp[size_t(c)];
                   // A CP the INI file lacks was reported when it was bound.
                   if (cp)
                       f.step(4, [&] { rev2::ReadCp(cp, field(i, c), kLength[c], progressOf(n)); });
               }
           });
}

// Writes the record in the same order as ReadSettings reads it and notes each result under "block
// name.CP name". The values are sent as they stand, so CheckValues belongs before this call. An
// unbound CP is left out of the results.
CpWriteResults WriteSettings()
{
    return rev2::WriteSettings({.holdDialog = true}, [&](auto &, CpWriteResults &written) {
        for (int n = 0; n < kButtonCount * kCpCount; ++n) {
            const int i = n / kCpCount;
            const Cp c = Cp(n % kCpCount);
            ObjectRef &cp = gButtons()[size_t(i)].cp[size_t(c)];
            if (cp)
                written.note(rev2::WriteCp(cp, field(i, c), kLength[c], progressOf(n)),
                             gButtons()[size_t(i)].blockName + QLatin1Char('.') + cpName(c));
        }
    });
}

// Tests all six raw values without stopping at the first bad one, so each control at fault turns
// red in one pass. A good value leaves its control's colour as it is.
VbBool CheckValues()
{
    bool valid = true;
    auto check = [&](int32_t value, int32_t max, forms::Control &control) {
        if (IsInRange(value, 0, max, kNoInvalidValue).isTrue())
            return;
        control.setForeColor(kRed);
        valid = false;
    };
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonRecord &b = CpMirrorVar().button[size_t(i)];
        check(b.DimSpeed, 20000, frmMain().TextBox(int16_t(i)));
        // The text boxes are grouped by CP, not by button: 0 and 1 hold DimSpeed, 2 and 3
        // SwitchOffTimer. Button 2 (i = 1) therefore uses boxes 1 and 3.
        check(b.SwitchOffTimer, 36000, frmMain().TextBox(int16_t(i + 2)));
        check(b.ToggleSwitch, 1, frmMain().ctl<forms::CheckBox>(QStringLiteral("ctrCheckBox"), int16_t(i)));
    }
    return reportCheckedValues(!valid);
}

// An NV is empty when the buttons were bound off-line or already released, so it is tested first.
void StopButtonMonitoring()
{
    for (ButtonBinding &b : gButtons())
        if (b.nv)
            DeactivateBoundUpdate(b.nv);
}

} // namespace gorvath
