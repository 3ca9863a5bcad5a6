// Filling the eight-channel light controller's pages from the CP mirror record. Setting a control
// runs the same handlers as a user's change, so the record follows what the controls show (the
// heartbeat becomes whole minutes); the fill clears the changed flag at its end.
#include "CordaneDevice.h"

#include "Choices.h"
#include "ValueBoxes.h"

#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Dialogs.h"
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
} // namespace

void CordaneDevice::SetGeneralControls()
{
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

    VbBool &interfaceError = mainDialogValues().gInterfaceError;
    if (interfaceError.isTrue())
        forms::msgBox(gLoadResString(1524, 1), forms::MsgBoxStyle::Critical);
    interfaceError = VbFalse;
    frmMain().setChangedFlag(false);
    frmMain().CommandButton(2).setEnabled(false);
}

} // namespace cordane
