// The five pages of the eight-channel light controller's dialog, the dependent enabling and the
// advanced frames.
#include "CordaneDevice.h"

#include "Choices.h"
#include "ValueBoxes.h"

#include "MainDialogHooks.h"
#include "PageBuilder.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/Labels.h"
#include "forms/UpDown.h"

namespace cordane {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr PageGrid kGrid{};
constexpr float kTop = 150, kOptionsTop = 100;
// The first row under a pair of option buttons: the pair's top, its two option rows and a gap of
// 150.
constexpr float kBelowOptions = kOptionsTop + 2 * kGrid.optionRow + 150;
// System colours, marked by the high bit with the colour's index in the low byte. They follow the
// user's theme, and the cast is needed because the values exceed the positive range of int32_t.
constexpr int32_t kWindowBackground = int32_t(0x80000005), kButtonFace = int32_t(0x8000000F);
constexpr float kPresetNameLeft = 450;

// The page designs take these names by position, and ShowAdvancedFrames walks the whole list, so a
// further advanced frame has to be named here to be shown and hidden with the others.
const char *const kAdvancedFrames[] = {"fraAdvancedGeneral", "fraAdvancedOccupancy"};

// The index must have an entry in the value box table, as the pointer is used without a check. The
// lamp boxes have none and are built by hand in designOperation.
forms::TextBox &row(PageBuilder &b, int16_t index, forms::Control &in, float top)
{
    const ValueBox &v = *valueBox(index);
    return b.valueRow(index, v.nameId, v.unitId, v.maxLength, in, top);
}

// Rows count from zero, so n = 2 lies two row heights below the first.
float rowTop(float first, int n) { return first + kGrid.row * float(n); }

void designGeneral(PageBuilder &b)
{
    auto &p = b.page(int16_t(Page::General));
    row(b, 0, p, kTop);
    row(b, 11, p, rowTop(kTop, 1));
    // Tops inside a frame are measured from the frame, which is why box 1 stands at 0 although the
    // frame itself is on the page's third row.
    auto &adv = b.frame(QString::fromLatin1(kAdvancedFrames[0]), p, rowTop(kTop, 2), kGrid.row);
    row(b, 1, adv, 0);
}

void designOccupancy(PageBuilder &b)
{
    auto &p = b.page(int16_t(Page::Occupancy));
    b.options({choice(OccupancyConditional).button, choice(OccupancyAlways).button}, 1106, p, kOptionsTop);
    row(b, 2, p, kBelowOptions);
    // Two rows high to hold boxes 3 and 4; another row inside needs a taller frame.
    auto &adv = b.frame(QString::fromLatin1(kAdvancedFrames[1]), p, rowTop(kBelowOptions, 1), 2 * kGrid.row);
    row(b, 3, adv, 0);
    row(b, 4, adv, kGrid.row);
}

void designDaylight(PageBuilder &b)
{
    auto &p = b.page(int16_t(Page::Daylight));
    b.options({choice(DaylightSwitching).button, choice(DaylightRegulation).button}, 1150, p, kOptionsTop);
    // Box 5 takes the first row under the options, box 9 the fifth.
    for (int16_t i = 5; i <= 9; ++i)
        row(b, i, p, rowTop(kBelowOptions, i - 5));
}

// The maintained lux level shows the daylight mode's field; it stands outside the pages, hidden.
void designHiddenBox(frmMain_Form &form)
{
    // The box must exist even though nobody sees it: SetGeneralControls writes its text and
    // UpdateControlStates enables or disables it by index.
    const ValueBox &v = *valueBox(kMaintainedLuxBox);
    auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), v.index);
    box.setMaxLength(v.maxLength);
    auto &spin = form.add<forms::UpDown>(QStringLiteral("ctrUpDown"), v.index);
    auto &name = form.add<forms::Label>(QStringLiteral("Label7"), 0);
    name.setTag(QString::number(v.nameId));
    auto &unit = form.add<forms::Label>(QStringLiteral("Label"), 20);
    unit.setTag(QString::number(v.unitId));
    for (forms::Control *c : std::initializer_list<forms::Control *>{&box, &spin, &name, &unit}) {
        c->move(-20000, 0, kGrid.boxWidth, kGrid.boxHeight);
        c->setVisible(false);
    }
}

// Each preset: its check box (disabled: it shows whether the preset is in use), its name beside
// it, and its level.
void designClock(PageBuilder &b)
{
    auto &p = b.page(int16_t(Page::Clock));
    for (int16_t i = 0; i < 4; ++i) {
        // Check box, name label and level box of a preset share this index, 12 for the first and
        // 15 for the last.
        const int16_t index = int16_t(kFirstPreset + i);
        const float top = rowTop(kTop, i);
        // The width ends where the separate name label begins, so the two do not overlap.
        b.checkBox(index, valueBox(index)->nameId, p, top, kPresetNameLeft - kGrid.labelLeft).setEnabled(false);
        b.label(index, valueBox(index)->nameId, p, kPresetNameLeft, top, kGrid.boxLeft - kPresetNameLeft - 50,
                QStringLiteral("Label1"));
        // No name id is passed here, because the label above already names the row.
        b.valueRow(index, 0, valueBox(index)->unitId, valueBox(index)->maxLength, p, top);
    }
}

void designOperation(frmMain_Form &form, PageBuilder &b)
{
    auto &lamp = b.frame(QStringLiteral("fraLamp"), b.page(int16_t(Page::Operation)), kTop, 2 * kGrid.row);
    // Disabling the frame keeps the user out of both boxes, while code can still write the lamp's
    // texts into them.
    lamp.setEnabled(false);
    const int names[] = {1250, 1251};
    for (int16_t i = 0; i < 2; ++i) {
        // The two boxes have consecutive indices from kLampStateBox on, and the unit label after
        // the loop is placed beside the second row.
        const int16_t index = int16_t(kLampStateBox + i);
        const float top = kGrid.row * float(i);
        b.label(index, names[i], lamp, kGrid.labelLeft, top, kGrid.boxLeft - kGrid.labelLeft - 50);
        auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), index, &lamp);
        box.move(kGrid.boxLeft, top, kGrid.boxWidth, kGrid.boxHeight);
        box.setMaxLength(5);
        box.setBackColor(kButtonFace);
        box.setText(QStringLiteral("N.C."));
    }
    b.label(int16_t(kGrid.unitLabels + kLampLevelBox), 1252, lamp, kGrid.unitLeft, kGrid.row, 800);
}

// The background changes together with the enabled state, so a box that takes no input is also
// drawn in the button colour.
void enableBox(int16_t index, bool on)
{
    forms::TextBox &box = frmMain().TextBox(index);
    box.setEnabled(on);
    box.setBackColor(on ? kWindowBackground : kButtonFace);
}
} // namespace

// Only builds the controls; their values come from SetGeneralControls, which needs every box made
// here.
void CordaneDevice::designPages(frmMain_Form &form)
{
    PageBuilder b(form);
    designGeneral(b);
    designOccupancy(b);
    designDaylight(b);
    designHiddenBox(form);
    designClock(b);
    designOperation(form, b);
}

void CordaneDevice::UpdateControlStates()
{
    // The switching mode leaves the levels and delays on and the maintained level off; regulation
    // turns everything on. The maximum installed level is always on.
    const bool regulation = selected(DaylightRegulation);
    // With neither daylight button selected, the daylight boxes keep their present state.
    if (selected(DaylightSwitching) || regulation) {
        for (int16_t i = 5; i <= 8; ++i)
            enableBox(i, true);
        enableBox(kMaintainedLuxBox, regulation);
        // No branch disables box 9, so going back to switching leaves it enabled.
        if (regulation)
            enableBox(9, true);
    }
    // Runs in either daylight mode. The user cannot click the preset check boxes, but a fill that
    // changes one raises CheckBox_Click, which comes here: an inactive flag of 1 clears the check
    // and disables the level box.
    for (int16_t i = 0; i < 4; ++i)
        enableBox(int16_t(kFirstPreset + i), presetInUse(int16_t(kFirstPreset + i)));
}

void CordaneDevice::ShowAdvancedFrames()
{
    // Hiding a frame leaves its fields in the record, and CheckValues still checks boxes 1, 3 and
    // 4, so an invalid value can be found there while its box is out of sight.
    const bool on = mainDialogValues().gAdvancedMode.isTrue();
    for (const char *name : kAdvancedFrames)
        frmMain().control(QString::fromLatin1(name)).setVisible(on);
}

} // namespace cordane
