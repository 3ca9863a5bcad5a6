// Filling the eight-channel light controller's pages from the CP mirror record. Setting a control
// runs the same handlers as a user's change, so the record follows what the controls show (the
// heartbeat becomes whole minutes), but it enters no value: a field that was not read stays unread,
// and its control is marked. The fill clears the changed flag at its end.
#include "CordaneDevice.h"

#include "Choices.h"
#include "ValueBoxes.h"

#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/Labels.h"
#include "runtime/NumberFormats.h"

namespace cordane {

using namespace qor;
using namespace qor::framework;

namespace {
void showBox(int16_t index)
{
    const ValueBox &b = *valueBox(index);
    forms::TextBox &box = frmMain().TextBox(index);
    const QString text = rt::formatWhole(double(CpMirrorVar()[b.field]) / b.factor);
    // A text that stays raises no change, yet the field must still follow what is shown: a
    // heartbeat of 35999 shown as 60 minutes is 36000 however often it is retrieved.
    const bool same = box.text() == text;
    box.setText(text);
    if (same && !b.showsOnly)
        storeShownValue(b);
}

void select(ChoiceId id)
{
    frmMain().ctl<forms::OptionButton>(QStringLiteral("OptionButton"), choice(id).button).setValue(true);
}

// Marks the controls of the fields the device could not be read for, and takes the mark off the
// controls whose fields are known again, unless the checks would find their values invalid. The
// preset check boxes show flags that no CP holds: they are never unread.
void showUnreadMarks()
{
    const CpMirrorRecord &r = CpMirrorVar();
    const UnreadFields &unread = plugIn().unreadFields;
    auto isUnread = [&](int field) { return unread.isUnread(&r.values[size_t(field)]); };
    frmMain_Form &form = frmMain();
    for (const ValueBox &b : valueBoxes()) {
        const bool invalid = !b.showsOnly && (r[b.field] < b.recordMin() || r[b.field] > b.recordMax());
        showUnreadMark(form.TextBox(b.index), isUnread(b.field), invalid, forms::SysColor::WindowText);
    }
    for (int id = 0; id < ChoiceCount; ++id) {
        const Choice &c = choice(ChoiceId(id));
        // Only the occupancy pair's field is checked as a flag.
        const bool invalid = c.field == OccupancyManualAlwaysEnabled && r[c.field] != 0 && r[c.field] != 1;
        showUnreadMark(form.control(QStringLiteral("OptionButton"), c.button), isUnread(c.field), invalid, kBlack);
    }
}
} // namespace

void CordaneDevice::SetGeneralControls()
{
    UnreadFields::Filling filling(plugIn().unreadFields);
    const CpMirrorRecord &r = CpMirrorVar();
    showBox(0);
    showBox(1);
    select(r[OccupancyManualAlwaysEnabled] != 0 ? OccupancyConditional : OccupancyAlways);
    for (int16_t i = 2; i <= kMaintainedLuxBox; ++i)
        showBox(i);
    select(r[DaylightMaintainedLuxLevel] != 0 ? DaylightRegulation : DaylightSwitching);
    for (int16_t i = 11; i <= 15; ++i)
        showBox(i);
    for (int16_t i = kFirstPreset; i < kFirstPreset + 4; ++i)
        frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), i).setValue(r[presetFlagField(i)] == kPresetUnused ? 0 : 1);
    showUnreadMarks();

    endOfFill();
}

} // namespace cordane
