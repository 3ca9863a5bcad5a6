// Filling the light controller's pages from the CP mirror record. Setting a control runs the same
// handlers as a user's change (the record follows what the controls show), but it enters no value:
// a field that was not read stays unread, and its control is marked. The fill clears the changed
// flag at its end.
#include "ArvoldDevice.h"

#include "Choices.h"
#include "CpMirror.h"
#include "RecordCheck.h"
#include "ValueBoxes.h"

#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "runtime/NumberFormats.h"

#include <algorithm>

namespace arvold {

using namespace qor;
using namespace qor::framework;

namespace {
void showBox(int16_t index)
{
    const ValueBox &b = *valueBox(index);
    frmMain().TextBox(index).setText(rt::formatWhole(double(CpMirrorVar()[b.field]) / b.factor));
}

void showBoxes(int16_t from, int16_t to)
{
    for (int16_t i = from; i <= to; ++i)
        showBox(i);
}

void showCheckBox(int16_t index)
{
    frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), index).setValue(CpMirrorVar()[flagBox(index)->field] != kFlagOff ? 1 : 0);
}

void select(int16_t button)
{
    frmMain().ctl<forms::OptionButton>(QStringLiteral("OptionButton"), button).setValue(true);
}

// An application group: value v selects its button v; any other value leaves the group and, where
// `error` is given, says so.
void showApplication(GroupId group, int field, const char *error)
{
    const OptionGroup &g = optionGroups()[size_t(group)];
    const int32_t v = CpMirrorVar()[field];
    if (v >= 0 && v < int32_t(g.buttons.size()))
        select(g.buttons[size_t(v)]);
    else if (error)
        forms::msgBox(QString::fromLatin1(error), forms::MsgBoxStyle::OKOnly);
}

bool contains(const std::vector<int16_t> &indexes, int16_t index)
{
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

// Marks the controls of the fields the device could not be read for, and takes the mark off the
// controls whose fields are known again; an option group is marked while any of its fields is.
void showUnreadMarks()
{
    const CpMirrorRecord &r = CpMirrorVar();
    const UnreadFields &unread = plugIn().unreadFields;
    auto isUnread = [&](int field) { return unread.isUnread(&r.values[size_t(field)]); };
    const InvalidMarks invalid = invalidMarks(r);
    frmMain_Form &form = frmMain();
    for (const ValueBox &b : valueBoxes())
        showUnreadMark(form.TextBox(b.index), isUnread(b.field), contains(invalid.textBoxes, b.index),
                       forms::SysColor::WindowText);
    for (const FlagBox &b : flagBoxes())
        showUnreadMark(form.control(QStringLiteral("CheckBox"), b.index), isUnread(b.field),
                       contains(invalid.checkBoxes, b.index), kBlack);
    for (const OptionGroup &g : optionGroups()) {
        const bool groupUnread = std::any_of(g.fields.begin(), g.fields.end(), isUnread);
        for (int16_t button : g.buttons)
            showUnreadMark(form.control(QStringLiteral("OptionButton"), button), groupUnread,
                           contains(invalid.optionButtons, button), kBlack);
    }
}
} // namespace

void ArvoldDevice::SetGeneralControls()
{
    UnreadFields::Filling filling(plugIn().unreadFields);
    const CpMirrorRecord &r = CpMirrorVar();
    showBoxes(0, 3);
    showBox(1);
    showCheckBox(0);
    showCheckBox(1);
    showBoxes(4, 7);
    // The last selection stands: normal operation wins over disabled by clock, which wins over
    // on/off value by clock; with no flag at 0 the group keeps its selection. The flags are taken
    // before selecting, since each selection's click rewrites all three.
    const int32_t alwaysEnabled = r[OccupancyManualAlwaysEnabled];
    const int32_t disabledByClock = r[OccupancyManualEnabledDisabledByClock];
    if (r[OccupancyManualOnOffByClock] == 0)
        select(5);
    if (disabledByClock == 0)
        select(4);
    if (alwaysEnabled == 0)
        select(3);
    showApplication(OccupancyApplication, OccupancyAppSelect, "Error : OccAppSelect...");
    showBoxes(8, 13);
    showCheckBox(2);
    showCheckBox(3);
    showApplication(DaylightApplication, DaylightAppSelect, nullptr);
    showBoxes(14, 25);
    for (int16_t i = 0; i < 4; ++i)
        showCheckBox(int16_t(14 + i));
    for (int16_t i = 0; i < 4; ++i)
        showCheckBox(int16_t(19 + i));
    showApplication(ManualApplication, ManualAppSelect, "Error : ManAppSelect...");
    showUnreadMarks();

    endOfFill();
}

} // namespace arvold
