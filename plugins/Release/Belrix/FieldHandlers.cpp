// How the Configuration page and the CP mirror record keep in step: filling the boxes, the user's
// typing, stepping and leaving a box, and the check of the whole record.
#include "BelrixDevice.h"

#include "ConfigBoxes.h"
#include "CpMirror.h"

#include "DialogFlags.h"
#include "KeyFilters.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"

#include "Qor_WinUtl.h"

namespace belrix {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int16_t kRangeMessage = 1405;

// The box's value: the empty text reads 0, as does a text that begins with no number.
double boxValue(int16_t index) { return plainValue(frmMain().TextBox(index).text()); }
} // namespace

void BelrixDevice::SetGeneralControls()
{
    traced(frmMainProcedure("SetGeneralControls", "Private Sub SetGeneralControls()"),
           [&](auto &f) {
               FillingControls filled;
               const CpMirrorRecord &r = CpMirrorVar();
               for (const ConfigBox &b : configBoxes())
                   f.step(b.index + 2, [&] { frmMain().TextBox(b.index).setText(shownText(b, r.*b.field)); });
           });
}

VbBool BelrixDevice::CheckValues()
{
    const std::vector<int16_t> invalid = invalidBoxes(CpMirrorVar());
    // Every send and save carries a divider of 1, whatever the device held.
    CpMirrorVar().GainDivider = 1;
    return reportInvalidBoxes(invalid);
}

void BelrixDevice::StepControl(int16_t Index, VbBool Up)
{
    const ConfigBox *b = configBox(Index);
    if (!b)
        return;
    const double next = StepValue(boxValue(Index), b->stepMax, 0, Up, b->step);
    frmMain().TextBox(Index).setText(boxText(*b, next));
}

void BelrixDevice::TextBox_Change(int16_t Index)
{
    if (gFillingControls.isTrue())
        return;
    const double value = boxValue(Index);
    markEdited();
    const ConfigBox *b = configBox(Index);
    if (!b)
        return;
    // Held to the 32-bit range before it reaches the field: a pasted text never overflows here.
    CpMirrorVar().*b->field = deviceValue(value, b->factor);
    ObjectRef box = frmMain().TextBox(Index).shared_from_this();
    Variant v(value), min(b->colourMin), max(b->colourMax);
    library(plugIn().gWinUtl).QorSetTextBoxColor(box, v, min, max);
}

void BelrixDevice::TextBox_KeyPress(int16_t Index, int16_t &KeyAscii)
{
    if (const ConfigBox *b = configBox(Index))
        filterNumberKey(KeyAscii, b->decimal ? NumberKeys::Decimal : NumberKeys::Digits);
}

void BelrixDevice::TextBox_LostFocus(int16_t Index)
{
    const ConfigBox *b = configBox(Index);
    if (!b)
        return;
    const double value = CheckRange(boxValue(Index), b->leaveMin, b->leaveMax, kRangeMessage, b->nameId);
    frmMain().TextBox(Index).setText(boxText(*b, value));
}

} // namespace belrix
