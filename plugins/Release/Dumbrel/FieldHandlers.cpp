// How the Configuration page and the CP mirror record keep in step: filling the boxes and the
// group, the user's typing, stepping and leaving a box, choosing a group, and the record's check.
#include "DumbrelDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Colors.h"
#include "forms/ComboBox.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "runtime/Numbers.h"

#include "Qor_WinUtl.h"

#include <algorithm>

namespace dumbrel {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int16_t kRangeMessage = 1405;
constexpr int32_t kGroups = 7;

// A value box of the Configuration page: the channel's field it shows, the unit factor, the
// range in shown units and the field's name (the box's Tag).
struct ValueBox {
    int32_t ChannelRecord::*field;
    int32_t factor;
    double max;
    int16_t nameId;
};

// Boxes 0 to 4 hold the channels' dim speed in %, boxes 5 to 9 their switch-off timer in minutes.
std::optional<ValueBox> valueBox(int16_t index)
{
    if (index >= 0 && index < kChannelCount)
        return ValueBox{&ChannelRecord::DimSpeed, 200, 100, 1031};
    if (index >= kChannelCount && index < 2 * kChannelCount)
        return ValueBox{&ChannelRecord::SwitchOffTimer, 600, 60, 1032};
    return std::nullopt;
}

ChannelRecord &channelOf(int16_t index) { return CpMirrorVar()[size_t(index % kChannelCount)]; }

// The box's value: the empty text reads 0, as does a text that begins with no number.
double boxValue(int16_t index) { return plainValue(frmMain().TextBox(index).text()); }

forms::ComboBox &groupCombo() { return frmMain().ctl<forms::ComboBox>(QStringLiteral("cmbIrGroup")); }

// Marks the boxes of the fields the device could not be read for, and takes the mark off the boxes
// whose fields are known again, unless the check of the record finds them out of range.
void showUnreadMarks()
{
    const UnreadFields &unread = plugIn().unreadFields;
    const std::vector<int16_t> invalid = invalidBoxes(CpMirrorVar());
    for (int16_t index = 0; index < 2 * kChannelCount; ++index) {
        const int32_t &field = channelOf(index).*valueBox(index)->field;
        showUnreadMark(frmMain().TextBox(index), unread.isUnread(&field),
                       std::find(invalid.begin(), invalid.end(), index) != invalid.end(), forms::SysColor::WindowText);
    }
}
} // namespace

bool groupMarkedInvalid() { return groupCombo().foreColor() != kBlack; }

void DumbrelDevice::SetGeneralControls()
{
    traced({QString(), QString(), QStringLiteral("[frmMain] Private Sub SetGeneralControls()")}, [&](auto &f) {
        f.ignoreErrors();
        FillingControls filled;
        const CpMirrorRecord &r = CpMirrorVar();
        for (int16_t k = 0; k < kChannelCount; ++k) {
            const ChannelRecord &c = r[size_t(k)];
            // Whole units, the remainder dropped: the record keeps its exact value until edited.
            f.step([&] { frmMain().TextBox(k).setText(QString::number(c.DimSpeed / 200)); });
            f.step([&] { frmMain().TextBox(int16_t(k + kChannelCount)).setText(QString::number(c.SwitchOffTimer / 600)); });
        }
        const int32_t group = r[0].IrGroup;
        const bool valid = group >= 0 && group < kGroups;
        f.step([&] { groupCombo().setListIndex(valid ? group : 0); });
        f.step([&] { groupCombo().setForeColor(valid ? kBlack : kRed); });
    });
    showUnreadMarks();
}

VbBool DumbrelDevice::CheckValues()
{
    return reportInvalidBoxes(invalidBoxes(CpMirrorVar()));
}

void DumbrelDevice::StepControl(int16_t Index, VbBool Up)
{
    const std::optional<ValueBox> b = valueBox(Index);
    if (!b)
        return;
    const double next = StepValue(boxValue(Index), b->max, 0, Up, 1);
    frmMain().TextBox(Index).setText(rt::formatGeneral(next));
    TextBox_LostFocus(Index);
}

void DumbrelDevice::TextBox_Change(int16_t Index)
{
    traced({QStringLiteral("frmMain"), QStringLiteral("TextBox_Change(Index As Integer)"),
            QStringLiteral("[frmMain] Private Sub TextBox_Change(Index As Integer)")},
           [&](auto &f) {
               if (gFillingControls.isTrue())
                   return;
               f.step(1, [&] { markEdited(); });
               const std::optional<ValueBox> b = valueBox(Index);
               if (!b)
                   return;
               double value = 0;
               f.step(2, [&] { value = boxValue(Index); });
               f.step(3, [&] {
                   ObjectRef box = frmMain().TextBox(Index).shared_from_this();
                   Variant v(value), min(0.0), max(b->max);
                   library(plugIn().gWinUtl).QorSetTextBoxColor(box, v, min, max);
               });
               // Held to the 32-bit range before it reaches the field: a pasted text never overflows.
               f.step(4, [&] {
                   int32_t &field = channelOf(Index).*b->field;
                   field = deviceValue(value, b->factor);
                   plugIn().unreadFields.entered(&field);
               });
           });
}

void DumbrelDevice::TextBox_LostFocus(int16_t Index)
{
    const std::optional<ValueBox> b = valueBox(Index);
    if (!b)
        return;
    const double value = CheckRange(boxValue(Index), 0, b->max, kRangeMessage, b->nameId);
    frmMain().TextBox(Index).setText(rt::formatGeneral(value));
}

void DumbrelDevice::cmbIrGroup_Click()
{
    if (gFillingControls.isTrue())
        return;
    forms::ComboBox &combo = groupCombo();
    combo.setForeColor(kBlack);
    CpMirrorVar()[0].IrGroup = combo.listIndex();
    plugIn().unreadFields.entered(&CpMirrorVar()[0].IrGroup);
    markEdited();
}

} // namespace dumbrel
