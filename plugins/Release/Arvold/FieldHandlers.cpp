// How the light controller's pages take the user's input into the CP mirror record, and the check
// of the whole record before it is sent or saved.
#include "ArvoldDevice.h"

#include "Choices.h"
#include "CpMirror.h"
#include "RecordCheck.h"
#include "ValueBoxes.h"

#include "KeyFilters.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"

namespace arvold {

using namespace qor;
using namespace qor::framework;

namespace {
// Red is the low byte of a Windows colour value, so 255 is full red.
constexpr int32_t kRed = 255;
} // namespace

void ArvoldDevice::TextBox_Change(int16_t Index)
{
    // The lamp boxes show the device's state: their updates are no edit of the parameters.
    const ValueBox *b = valueBox(Index);
    if (!b)
        return;
    // The field is handed over by reference, so StoreTextValue works on the record itself. The
    // limits are looked up in the current record at each change, since they can follow other
    // fields.
    CpMirrorRecord &r = CpMirrorVar();
    frmMain().StoreTextValue(Index, r[b->field], b->factor, b->entryMin.valueIn(r), b->entryMax.valueIn(r));
    // Runs for texts set by a fill too; the fill drops the flag again at its end.
    markEdited();
}

void ArvoldDevice::TextBox_KeyPress(int16_t Index, int16_t &KeyAscii)
{
    // The lamp boxes take every key.
    if (const ValueBox *b = valueBox(Index))
        filterNumberKey(KeyAscii, b->filter == KeyFilter::NegativeNumber ? NumberKeys::DigitsAndMinus : NumberKeys::Digits);
}

// Checks against the same limits as TextBox_Change, but with the ids for a message, so this waits
// until the entry is finished.
void ArvoldDevice::TextBox_LostFocus(int16_t Index)
{
    if (const ValueBox *b = valueBox(Index)) {
        const CpMirrorRecord &r = CpMirrorVar();
        frmMain().ValidateTextValue(Index, b->entryMin.valueIn(r), b->entryMax.valueIn(r), b->templateId, b->nameId);
    }
}

// Changes the text only and leaves the record alone; the new text reaches the field through
// TextBox_Change.
void ArvoldDevice::StepControl(int16_t Index, VbBool Up)
{
    if (const ValueBox *b = valueBox(Index)) {
        const CpMirrorRecord &r = CpMirrorVar();
        StepTextBoxValue(frmMain().TextBox(Index), b->entryMin.valueIn(r), b->entryMax.valueIn(r), Up, 1,
                         QStringLiteral("0"));
    }
}

void ArvoldDevice::CheckBox_Click(int16_t Index)
{
    auto &box = frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), Index);
    // Takes off a red or unread mark, since the click gives the field a new value.
    box.setForeColor(kBlack);
    if (const FlagBox *f = flagBox(Index)) {
        int32_t &field = CpMirrorVar()[f->field];
        // The stored flag runs against the control's value: a checked box, 1, is stored as 0, and
        // a cleared one as 1.
        field = box.value() == 1 ? kFlagOn : kFlagOff;
        plugIn().unreadFields.entered(&field);
    }
    markEdited();
    // Comes last because the enabling of other controls is read from the state of this one.
    UpdateControlStates();
}

void ArvoldDevice::OptionButton_Click(int16_t Index)
{
    if (const OptionGroup *g = groupOf(Index)) {
        size_t chosen = 0;
        for (size_t i = 0; i < g->buttons.size(); ++i) {
            // The whole group turns black, not just the clicked button, because marks are set for
            // the group's buttons together.
            frmMain().control(QStringLiteral("OptionButton"), g->buttons[i]).setForeColor(kBlack);
            if (g->buttons[i] == Index)
                chosen = i;
        }
        // One click writes each field of the group, so the fields cannot contradict each other.
        // Clicking the second button of a group with three fields stores values[1][0],
        // values[1][1] and values[1][2].
        for (size_t k = 0; k < g->fields.size(); ++k) {
            int32_t &field = CpMirrorVar()[g->fields[k]];
            field = g->values[chosen][k];
            plugIn().unreadFields.entered(&field);
        }
    }
    markEdited();
    UpdateControlStates();
}

// Only adds red and never takes it off; check boxes and option buttons turn black again in their
// click handlers. Returns what reportCheckedValues makes of there being any mark, which
// WriteParameters needs to be true before it sends.
VbBool ArvoldDevice::CheckValues()
{
    const InvalidMarks marks = invalidMarks(CpMirrorVar());
    frmMain_Form &form = frmMain();
    for (int16_t i : marks.textBoxes)
        form.TextBox(i).setForeColor(kRed);
    for (int16_t i : marks.checkBoxes)
        form.control(QStringLiteral("CheckBox"), i).setForeColor(kRed);
    for (int16_t i : marks.optionButtons)
        form.control(QStringLiteral("OptionButton"), i).setForeColor(kRed);
    return reportCheckedValues(marks.any());
}

} // namespace arvold
