/*
 * Links the option buttons and preset check boxes to the record fields behind them, while the two
 * state queries ask the dialog's controls and not the record. A choice's place in the table is
 * both its ChoiceId and its button index, so the rows must keep that order.
 */
#include "Choices.h"

#include "frmMain.h"

#include "forms/Buttons.h"

#include <array>

namespace cordane {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr std::array<Choice, ChoiceCount> kChoices{{
    {0, DaylightMaintainedLuxLevel, 0},
    {1, DaylightMaintainedLuxLevel, 1},
    {2, OccupancyManualAlwaysEnabled, 1},
    {3, OccupancyManualAlwaysEnabled, 0},
}};
} // namespace

const Choice &choice(ChoiceId id) { return kChoices[size_t(id)]; }

const Choice *choiceOf(int button) { return button >= 0 && button < ChoiceCount ? &kChoices[size_t(button)] : nullptr; }

// Works because each pair starts at an even index: 2 gives 3 and 3 gives 2.
int16_t partnerOf(int16_t button) { return int16_t(button ^ 1); }

bool selected(ChoiceId id)
{
    return frmMain().ctl<forms::OptionButton>(QStringLiteral("OptionButton"), choice(id).button).value();
}

int presetFlagField(int checkBox)
{
    const int preset = checkBox - kFirstPreset;
    // CheckBox 13 is preset 1, whose flag is field 15 + 2 = 17.
    return preset >= 0 && preset < 4 ? sceneInactive(preset) : -1;
}

bool presetInUse(int16_t checkBox)
{
    return frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), checkBox).value() == 1;
}

} // namespace cordane
