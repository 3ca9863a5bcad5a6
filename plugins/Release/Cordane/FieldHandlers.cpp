// How the eight-channel light controller's pages take the user's input into the CP mirror record,
// and the check of the whole record before it is sent or saved.
#include "CordaneDevice.h"

#include "Choices.h"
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

namespace cordane {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int32_t kRed = 255;
} // namespace

void storeShownValue(const ValueBox &b)
{
    frmMain().StoreTextValue(b.index, CpMirrorVar()[b.field], b.factor, b.min, b.max);
}

void CordaneDevice::TextBox_Change(int16_t Index)
{
    // The hidden maintained level and the lamp boxes show values: writing them is no edit.
    if (const ValueBox *b = editedBox(Index)) {
        storeShownValue(*b);
        markEdited();
    }
}

void CordaneDevice::TextBox_KeyPress(int16_t Index, int16_t &KeyAscii)
{
    // The lamp boxes take every key.
    if (const ValueBox *b = valueBox(Index))
        filterNumberKey(KeyAscii, b->negative ? NumberKeys::DigitsAndMinus : NumberKeys::Digits);
}

void CordaneDevice::TextBox_LostFocus(int16_t Index)
{
    if (const ValueBox *b = editedBox(Index))
        frmMain().ValidateTextValue(Index, b->min, b->max, b->templateId, b->nameId);
}

void CordaneDevice::StepControl(int16_t Index, VbBool Up)
{
    if (const ValueBox *b = editedBox(Index))
        StepTextBoxValue(frmMain().TextBox(Index), b->min, b->max, Up, 1, QStringLiteral("0"));
}

void CordaneDevice::CheckBox_Click(int16_t Index)
{
    auto &box = frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), Index);
    box.setForeColor(kBlack);
    if (const int field = presetFlagField(Index); field >= 0) {
        int32_t &flag = CpMirrorVar()[field];
        flag = box.value() == 1 ? kPresetUsed : kPresetUnused;
        plugIn().unreadFields.entered(&flag);
    }
    markEdited();
    UpdateControlStates();
}

void CordaneDevice::OptionButton_Click(int16_t Index)
{
    // The daylight pair turns black with every click, the clicked pair as well.
    for (int16_t i : {int16_t(0), int16_t(1), Index, partnerOf(Index)})
        frmMain().control(QStringLiteral("OptionButton"), i).setForeColor(kBlack);
    if (const Choice *c = choiceOf(Index)) {
        int32_t &field = CpMirrorVar()[c->field];
        field = c->value;
        plugIn().unreadFields.entered(&field);
    }
    markEdited();
    UpdateControlStates();
}

VbBool CordaneDevice::CheckValues()
{
    const CpMirrorRecord &r = CpMirrorVar();
    frmMain_Form &form = frmMain();
    VbBool invalid = VbFalse;
    auto checkBox = [&](int16_t index) {
        const ValueBox &b = *valueBox(index);
        markInvalidValue(form.TextBox(index), r[b.field], b.recordMin(), b.recordMax(), invalid);
    };
    // A flag that is neither 0 nor 1 marks the controls that show it.
    auto checkFlag = [&](int field, std::initializer_list<std::pair<const char *, int16_t>> controls) {
        if (r[field] == 0 || r[field] == 1)
            return;
        for (const auto &[name, index] : controls)
            form.control(QString::fromLatin1(name), index).setForeColor(kRed);
        invalid = VbTrue;
    };
    for (int16_t i : {0, 11, 1, 2, 3, 4})
        checkBox(i);
    checkFlag(OccupancyManualAlwaysEnabled, {{"OptionButton", 2}, {"OptionButton", 3}});
    for (int16_t i = 5; i <= 9; ++i)
        checkBox(i);
    for (int16_t i = kFirstPreset; i < kFirstPreset + 4; ++i)
        checkFlag(presetFlagField(i), {{"CheckBox", i}});
    for (int16_t i = kFirstPreset; i < kFirstPreset + 4; ++i)
        checkBox(i);
    return reportCheckedValues(invalid.isTrue());
}

} // namespace cordane
