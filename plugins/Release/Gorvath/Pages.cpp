// The push button's two pages and the frame of its dialog, at their design positions (twips).
#include "GorvathDevice.h"

#include "ShellPlaces.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

namespace gorvath {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr float kDialogHeight = 5550;
constexpr int16_t kRightJustify = 1;

QString tagOf(int id) { return QString::number(id); }

forms::Label &label(frmMain_Form &form, int16_t index, int textId, forms::Control &in, float left, float top)
{
    auto &l = form.add<forms::Label>(QStringLiteral("Label"), index, &in);
    l.setTag(tagOf(textId));
    l.move(left, top, 1000, 195);
    // The 1000 by 195 twips above are only a starting size; with AutoSize on, the caption's text
    // decides it.
    l.setAutoSize(true);
    return l;
}

// A value box with its up/down button beside it; the box's Tag is also its name in message 1405.
void valueBox(frmMain_Form &form, int16_t index, int nameId, int maxLength, forms::Control &in, float left)
{
    auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), index, &in);
    box.move(left, 720, 700, 285);
    box.setAlignment(kRightJustify);
    box.setMaxLength(maxLength);
    // TextBox_LostFocus reads this number back from the Tag and passes it to CheckRange as the
    // field's name, so the Tag must begin with the id.
    box.setTag(tagOf(nameId));
    form.add<forms::UpDown>(QStringLiteral("ctrUpDown"), index, &in).move(left + 795, 660, 240, 390);
}

// The frame of push button i + 1: dim speed, switch-off timer, toggle switch.
void buttonFrame(frmMain_Form &form, forms::Control &page, int16_t i)
{
    auto &frame = form.add<forms::Frame>(QStringLiteral("Frame"), i, &page);
    frame.setTag(tagOf(i == 0 ? 1032 : 1036));
    // The first frame ends at 60 + 1575 = 1635, so the second one at 1680 leaves a gap of 45
    // twips.
    frame.move(15, i == 0 ? 60 : 1680, 4260, 1575);
    // Label indexes by push button. Both frames share one "Label" array, so 0 to 7 are each used
    // once across the four tables.
    const int16_t nameLabel[] = {2, 4}, percentLabel[] = {0, 1}, timerLabel[] = {3, 7}, minuteLabel[] = {5, 6};
    label(form, nameLabel[i], 1030, frame, 420, 300);
    // The box takes the same text id as its label, so a range message calls the field what the
    // page calls it. Three characters are enough for the maximum of 100.
    valueBox(form, i, 1030, 3, frame, 420);
    label(form, percentLabel[i], 1033, frame, 1560, 780);
    label(form, timerLabel[i], 1031, frame, 2340, 300);
    // The offset of 2 must agree with boxField and buttonOf in the field handlers: for i = 1 the
    // box has index 3, which selects the timer, and 3 % 2 = 1 selects the second button's record.
    // Two characters hold the maximum of 60.
    valueBox(form, int16_t(i + 2), 1031, 2, frame, 2340);
    label(form, minuteLabel[i], 1034, frame, 3480, 780);
    auto &toggle = form.add<forms::CheckBox>(QStringLiteral("ctrCheckBox"), i, &frame);
    toggle.setTag(tagOf(1035));
    toggle.move(420, 1200, 3000, 195);
    toggle.Click = [](int16_t index) { mainDialogHooks().CheckBox_Click(index); };
}

void designOperation(frmMain_Form &form, forms::Control &page)
{
    // The list only shows: its frame takes no input.
    auto &frame = form.add<forms::Frame>(QStringLiteral("Frame1"), -1, &page);
    frame.move(15, 60, 4260, 3195);
    frame.setEnabled(false);
    auto &list = form.add<forms::ListView>(QStringLiteral("lvwLatestCommand"), -1, &frame);
    list.move(60, 300, 4140, 795);
    // The order fixes the columns: "Pb." is the row's own text, and SubItems(1) to SubItems(3) are
    // the object name, the command and the level.
    for (const char *header : {"Pb.", "Objectname", "Latest Command", "%"}) {
        auto column = list.columnHeaders().add();
        column->text = QString::fromUtf8(header);
        column->changed();
    }
}

// The frame's controls at this dialog's positions.
void placeFrame(frmMain_Form &form)
{
    form.setHeight(kDialogHeight);
    form.tbs().move(105, 105, 4560, 3660);
    // Only the top and the size change here; each page keeps the left position it already has.
    for (int16_t page = 0; page < 2; ++page)
        form.fraTabStrip(page).move(form.fraTabStrip(page).left(), 450, 4320, 3270);
    placeShellControls(form, {{150, 1290, 2430, 3570}, 3945, 950, 2745, 4450, 1800, 4405, 4800});
}
} // namespace

void GorvathDevice::designPages(frmMain_Form &form)
{
    placeFrame(form);
    auto &configuration = form.fraTabStrip(0);
    // The index becomes the control index of the check box and the dim speed box, by which the
    // field handlers find the push button's record.
    for (int16_t i = 0; i < 2; ++i)
        buttonFrame(form, configuration, i);
    designOperation(form, form.fraTabStrip(1));
}

} // namespace gorvath
