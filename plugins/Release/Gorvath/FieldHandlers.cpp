// How the Configuration page and the CP mirror record keep in step: filling the controls, the
// user's typing, stepping and leaving a box, and the toggle-switch check boxes.
#include "GorvathDevice.h"

#include "CpMirror.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/Labels.h"
#include "runtime/NumberReaders.h"
#include "runtime/Numbers.h"

#include "Qor_WinUtl.h"

#include <limits>

namespace gorvath {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int16_t kRangeMessage = 1405;
constexpr int32_t kButtonText = int32_t(0x80000012);

// TextBox(i) shows push button i + 1's dim speed, TextBox(i + 2) its switch-off timer.
struct BoxField {
    int32_t ButtonRecord::*field;
    int32_t factor; // shown value to raw value
    double max;     // shown range 0..max
};
const BoxField *boxField(int16_t index)
{
    static const BoxField dimSpeed{&ButtonRecord::DimSpeed, 200, 100};
    static const BoxField timer{&ButtonRecord::SwitchOffTimer, 600, 60};
    if (index == 0 || index == 1)
        return &dimSpeed;
    if (index == 2 || index == 3)
        return &timer;
    return nullptr;
}
ButtonRecord &buttonOf(int16_t index) { return CpMirrorVar().button[size_t(index % kButtonCount)]; }

forms::CheckBox &toggle(int16_t i) { return frmMain().ctl<forms::CheckBox>(QStringLiteral("ctrCheckBox"), i); }

// Number texts are written and read with "." whatever the user's locale: a value that is not a
// whole percent or minute ("50.005") reads back as the same value, never truncated at a ",".
QString numberText(double v) { return rt::formatGeneral(v, 15, QLatin1Char('.')); }
double boxValue(int16_t index)
{
    try {
        return rt::readPlainDecimal(frmMain().TextBox(index).text());
    } catch (const VbError &e) {
        // A text set from outside beyond a double's range counts as too large, not as a failure.
        if (e.number() != ErrNo::Overflow)
            throw;
        return std::numeric_limits<double>::max();
    }
}

// Marks the controls of the fields the device could not be read for, and takes the mark off the
// controls whose fields are known again, unless the check of the record would find them invalid.
void showUnreadMarks()
{
    const UnreadFields &unread = plugIn().unreadFields;
    auto mark = [&](forms::Control &control, const int32_t &field, int32_t max, int32_t normalColour) {
        showUnreadMark(control, unread.isUnread(&field), field < 0 || field > max, normalColour);
    };
    for (int16_t i = 0; i < kButtonCount; ++i) {
        const ButtonRecord &b = CpMirrorVar().button[size_t(i)];
        mark(frmMain().TextBox(i), b.DimSpeed, 20000, forms::SysColor::WindowText);
        mark(frmMain().TextBox(int16_t(i + 2)), b.SwitchOffTimer, 36000, forms::SysColor::WindowText);
        mark(toggle(i), b.ToggleSwitch, 1, kButtonText);
    }
}
} // namespace

void GorvathDevice::SetGeneralControls()
{
    traced(frmMainProcedure("SetGeneralControls", "Private Sub SetGeneralControls()"),
           [&](auto &f) {
               FillingControls filled;
               for (int16_t i = 0; i < kButtonCount; ++i) {
                   const ButtonRecord &b = CpMirrorVar().button[size_t(i)];
                   f.step(2, [&] { frmMain().TextBox(i).setText(numberText(b.DimSpeed / 200.0)); });
                   f.step(2, [&] { frmMain().TextBox(int16_t(i + 2)).setText(numberText(b.SwitchOffTimer / 600.0)); });
                   // Anything but 1 (also a negative value from a file) shows unchecked; the check
                   // of the record marks it.
                   f.step(2, [&] { toggle(i).setValue(b.ToggleSwitch == 1 ? 1 : 0); });
               }
           });
    showUnreadMarks();
}

void GorvathDevice::StepControl(int16_t Index, VbBool Up)
{
    const BoxField *b = boxField(Index);
    if (!b)
        return;
    const double next = StepValue(boxValue(Index), b->max, 0, Up, 1);
    frmMain().TextBox(Index).setText(numberText(next));
}

void GorvathDevice::TextBox_Change(int16_t Index)
{
    if (gFillingControls.isTrue())
        return;
    const double value = boxValue(Index);
    if (const BoxField *b = boxField(Index)) {
        int32_t &field = buttonOf(Index).*b->field;
        field = deviceValue(value, b->factor);
        plugIn().unreadFields.entered(&field);
        ObjectRef box = frmMain().TextBox(Index).shared_from_this();
        Variant v(value), min(0.0), max(b->max);
        library(plugIn().gWinUtl).QorSetTextBoxColor(box, v, min, max);
    }
    markEdited();
}

void GorvathDevice::TextBox_LostFocus(int16_t Index)
{
    const BoxField *b = boxField(Index);
    if (!b)
        return;
    const int16_t nameId = int16_t(rt::readLeadingNumber(frmMain().TextBox(Index).tag()));
    const double value = CheckRange(boxValue(Index), 0, b->max, kRangeMessage, nameId);
    frmMain().TextBox(Index).setText(numberText(value));
}

void GorvathDevice::CheckBox_Click(int16_t Index)
{
    if (gFillingControls.isTrue() || Index < 0 || Index >= kButtonCount)
        return;
    forms::CheckBox &box = toggle(Index);
    box.setForeColor(kButtonText);
    int32_t &field = CpMirrorVar().button[size_t(Index)].ToggleSwitch;
    field = box.value();
    plugIn().unreadFields.entered(&field);
    markEdited();
}

} // namespace gorvath
