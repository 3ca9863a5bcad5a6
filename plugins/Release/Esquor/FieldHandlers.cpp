// How the light sensor's value boxes take the user's input into the CP mirror record, and the
// check of the record before it is sent or saved.
#include "EsquorDevice.h"

#include "EsquorRecord.h"
#include "ValueBoxes.h"

#include "M_Resources.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "forms/Dialogs.h"
#include "forms/Labels.h"

namespace esquor {

using namespace qor;
using namespace qor::framework;

namespace {
std::optional<ValueBox> boxOf(int16_t index) { return valueBox(index, sensor().layout); }
bool isEmpty(int16_t index) { return frmMain().TextBox(index).text().isEmpty(); }
} // namespace

void EsquorDevice::TextBox_Change(int16_t Index)
{
    if (const auto b = boxOf(Index)) {
        // A fill neither rounds the hidden reflection factor to whole percent nor takes the
        // emptied factory calibration as 0: those fields keep what the device or the file holds.
        const bool keepsField = m_filling && (Index == kReflectionBox || Index == kFactoryCalibrationBox);
        if (!keepsField)
            frmMain().StoreTextValue(Index, CpMirrorVar()[b->field], b->factor, b->entryMin, b->entryMax);
    }
    markEdited();
}

void EsquorDevice::TextBox_LostFocus(int16_t Index)
{
    if (const auto b = boxOf(Index))
        ValidateTextValue(Index, b->entryMin, b->entryMax, b->templateId, b->nameId);
}

void EsquorDevice::ValidateTextValue(int16_t Index, double Min, double Max, int16_t MsgId, int16_t NameId)
{
    if ((Index == kFieldCalibrationBox || Index == kFactoryCalibrationBox) && isEmpty(Index))
        return;
    frmMain().ValidateTextValue(Index, Min, Max, MsgId, NameId);
}

void EsquorDevice::StepControl(int16_t Index, VbBool Up)
{
    if (const auto b = boxOf(Index))
        StepTextBoxValue(frmMain().TextBox(Index), b->entryMin, b->entryMax, Up, 1, QStringLiteral("0"));
}

VbBool EsquorDevice::CheckValues()
{
    const CpMirrorRecord &r = CpMirrorVar();
    frmMain_Form &form = frmMain();
    VbBool invalid = VbFalse;
    // A field the device could not be read for is not sent, so its stand-in value is not checked:
    // it would refuse the send of what the user did enter.
    const UnreadFields &unread = plugIn().unreadFields;
    auto check = [&](int16_t box, int field, int32_t min, int32_t max) {
        if (!unread.isUnread(&r.values[size_t(field)]))
            markInvalidValue(form.TextBox(box), r[field], min, max, invalid);
    };
    for (int16_t i = 0; i < kValueBoxCount; ++i)
        if (const auto b = boxOf(i); b && b->recordRange)
            check(i, b->field, b->recordRange->first, b->recordRange->second);
    // What goes to the device must fit its two bytes: the reflection factor always, the field and
    // factory calibrations when their boxes send them. Nothing is wrapped.
    constexpr int32_t kTwoBytes = 65535;
    check(kReflectionBox, ReflectionFactor, 0, kTwoBytes);
    if (sensor().layout == Layout::SiteCalibration && !isEmpty(kFieldCalibrationBox))
        check(kFieldCalibrationBox, FieldCalibration, 0, kTwoBytes);
    if (!isEmpty(kFactoryCalibrationBox))
        check(kFactoryCalibrationBox, FactoryCalibration, 0, kTwoBytes);
    return reportCheckedValues(invalid.isTrue());
}

void EsquorDevice::recordFields(RecordVisitor &visitor) { visitor.field(CpMirrorVar().values); }

} // namespace esquor
