// The occupancy sensor's two pages and the frame of its dialog, at their design positions.
#include "HemlarDevice.h"

#include "ShellPlaces.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/FontObject.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

namespace hemlar {

using namespace qor;
using namespace qor::framework;

namespace {
// Colours are 0x00BBGGRR, so red sits in the low byte.
constexpr int32_t kRed = 0x000000FF;
constexpr int32_t kStateBack = 0x00C0C0C0;
constexpr float kDialogHeight = 4300;
constexpr float kPageWidth = 3975, kPageHeight = 2100;

// A tag is the id of a resource text, kept as a string.
QString tagOf(int id) { return QString::number(id); }

forms::Label &label(frmMain_Form &form, const QString &name, int textId, forms::Control &in, float left, float top)
{
    auto &l = form.add<forms::Label>(name, -1, &in);
    l.setTag(tagOf(textId));
    // With auto-size on, the width given here is only a starting value.
    l.move(left, top, 1000, 195);
    l.setAutoSize(true);
    return l;
}

// Name label, minutes box, up/down button and unit label of one time, each at its own top.
struct RowTops {
    float label, box, upDown, unit;
};

// The box and its up/down button share one index, which is how StepControl and the TextBox
// handlers know the time they are to change.
void timeRow(frmMain_Form &form, forms::Control &page, int16_t index, const QString &name, int nameId, RowTops top)
{
    label(form, QStringLiteral("lbl") + name, nameId, page, 300, top.label);
    auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), index, &page);
    box.move(2200, top.box, 600, 285);
    // Two characters still allow 61 to 99, so TextBox_Change and TextBox_LostFocus have to deal
    // with values above 60.
    box.setMaxLength(2);
    box.setHideSelection(false);
    // TextBox_LostFocus reads this tag back as a number and passes it to CheckRange.
    box.setTag(tagOf(nameId));
    form.add<forms::UpDown>(QStringLiteral("ctrUpDown"), index, &page).move(2900, top.upDown, 240, 385);
    label(form, QStringLiteral("Lbl") + name + QStringLiteral("Dim"), 1032, page, 3240, top.unit);
}

void designConfiguration(frmMain_Form &form, forms::Control &page)
{
    // The tops differ because the heights do: label 345 + 195/2 and box 300 + 285/2 both centre on
    // 442.5.
    timeRow(form, page, kHoldBox, QStringLiteral("HoldTime"), 1030, {345, 300, 255, 350});
    timeRow(form, page, kMaxSendBox, QStringLiteral("StateTransmission"), 1031, {855, 800, 750, 850});
    auto &message = form.add<forms::Label>(QStringLiteral("lblMessage"), -1, &page);
    message.setTag(tagOf(1033));
    message.move(300, 1380, 3270, 555);
    message.setForeColor(kRed);
    message.setFont(forms::FontObject::create(QStringLiteral("MS Sans Serif"), 8.25f, true));
    // Hidden until mutualCheck finds the hold time shorter than the send time.
    message.setVisible(false);
}

void designOperation(frmMain_Form &form, forms::Frame &page)
{
    // The page's frame carries the caption " Occupancy Sensor State ", drawn on its border.
    page.setTag(tagOf(1034));
    page.setBorderStyle(1);
    auto &frame = form.add<forms::Frame>(QStringLiteral("Frame1"), -1, &page);
    frame.setBorderStyle(0);
    frame.move(120, 180, 3795, 1575);
    // Nothing on the Operation page takes input.
    frame.setEnabled(false);
    // The state box belongs to the same TextBox array, but its index 2 is no time box, so a new
    // state text is not taken for an edit.
    auto &state = form.add<forms::TextBox>(QStringLiteral("TextBox"), kStateBox, &frame);
    state.move(180, 620, 3435, 285);
    state.setBackColor(kStateBack);
}

// The frame's controls at this dialog's positions.
void placeFrame(frmMain_Form &form)
{
    form.setHeight(kDialogHeight);
    form.tbs().move(105, 105, 4200, 2550);
    // Both pages take the same place inside the tab strip: their right edge is 210 + 3975 = 4185,
    // the strip's 105 + 4200 = 4305.
    for (int16_t page = 0; page < 2; ++page)
        form.fraTabStrip(page).move(210, 450, kPageWidth, kPageHeight);
    placeShellControls(form, {{100, 1170, 2250, 3360}, 2790, 950, 2595, 3300, 1800, 3255, 4500});
}
} // namespace

void HemlarDevice::designPages(frmMain_Form &form)
{
    placeFrame(form);
    designConfiguration(form, form.fraTabStrip(0));
    // The Operation page needs a border style, hence the cast to Frame; a page of another type
    // would throw std::bad_cast.
    designOperation(form, dynamic_cast<forms::Frame &>(form.fraTabStrip(1)));
}

} // namespace hemlar
