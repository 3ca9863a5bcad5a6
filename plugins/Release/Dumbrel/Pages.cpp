// The infrared receiver's two pages and the frame of its dialog, at their design positions.
#include "DumbrelDevice.h"

#include "CpMirror.h"

#include "ShellPlaces.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

namespace dumbrel {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int32_t kLockedBack = 0x00C0C0C0;
// One channel's row lies kRow below the one before. Value box k sits at 645 + 450 * k, so the
// fifth starts at 2445 and ends at 2730, inside the channel frame's height of 2955.
constexpr float kDialogHeight = 6270, kRow = 450;
constexpr int kDimSpeedName = 1031, kSwitchOffTimerName = 1032;

QString tagOf(int id) { return QString::number(id); }

// The caption is not set here: the tag carries its text id as decimal digits. An id of 0 leaves
// the frame untagged.
forms::Frame &frame(frmMain_Form &form, int16_t index, forms::Control &in, float left, float top, float width,
                    float height, int captionId)
{
    auto &f = form.add<forms::Frame>(QStringLiteral("Frame"), index, &in);
    f.move(left, top, width, height);
    if (captionId)
        f.setTag(tagOf(captionId));
    return f;
}

forms::Label &label(frmMain_Form &form, const QString &name, int16_t index, forms::Control &in, float left, float top,
                    int textId)
{
    auto &l = form.add<forms::Label>(name, index, &in);
    l.move(left, top, 1000, 195);
    if (textId)
        l.setTag(tagOf(textId));
    // The width of 1000 is only a starting size, since auto-size is switched on afterwards.
    l.setAutoSize(true);
    return l;
}

// One column of five value boxes: box, up/down button and unit label per channel.
void valueColumn(frmMain_Form &form, forms::Control &in, int16_t first, float boxLeft, float upDownLeft, float unitLeft,
                 int nameId, int unitId, int16_t maxLength)
{
    // A channel's box, up/down button and unit label share one index in their three control
    // arrays. With the columns starting at 0 and at kChannelCount, index % kChannelCount gives the
    // channel, from 0.
    for (int16_t k = 0; k < kChannelCount; ++k) {
        const int16_t index = int16_t(first + k);
        auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), index, &in);
        box.move(boxLeft, 645 + kRow * k, 700, 285);
        box.setMaxLength(maxLength);
        // The box is tagged with the text id of its value's name, the same id the column's heading
        // label carries.
        box.setTag(tagOf(nameId));
        form.add<forms::UpDown>(QStringLiteral("ctrUpDown"), index, &in).move(upDownLeft, 600 + kRow * k, 240, 390);
        label(form, QStringLiteral("Label"), index, in, unitLeft, 690 + kRow * k, unitId);
    }
}

void designConfiguration(frmMain_Form &form, DumbrelDevice &device)
{
    forms::Control &page = form.fraTabStrip(0);
    auto &channels = frame(form, 1, page, 15, 60, 4275, 2955, 0);
    label(form, QStringLiteral("lblDimSpeed"), -1, channels, 585, 240, kDimSpeedName);
    label(form, QStringLiteral("lblSwitchOffTimer"), -1, channels, 2505, 240, kSwitchOffTimerName);
    for (int n = 1; n <= kChannelCount; ++n)
        label(form, QStringLiteral("lblDigit%1").arg(n), -1, channels, 300, 690 + kRow * (n - 1), 0)
            .setCaption(QString::number(n));
    // Boxes 0 to 4 hold the dim speeds with three characters, enough for 100. Boxes 5 to 9 hold
    // the timers with two, enough for 60.
    valueColumn(form, channels, 0, 600, 1395, 1740, kDimSpeedName, 1033, 3);
    valueColumn(form, channels, kChannelCount, 2505, 3300, 3645, kSwitchOffTimerName, 1035, 2);

    auto &group = frame(form, 0, page, 15, 3120, 4275, 795, 1034);
    auto &combo = form.add<forms::ComboBox>(QStringLiteral("cmbIrGroup"), -1, &group);
    combo.move(600, 300, 700, 315);
    combo.setStyle(2);
    // The letters A to G carry the item data 0 to 6, so group 2 is "C". A stored group of 7 has no
    // entry here.
    for (int32_t g = 0; g < 7; ++g) {
        combo.addItem(QString(QChar(u'A' + g)));
        combo.setItemData(g, g);
    }
    // The handler keeps a reference to the device, so the device must outlive this combo box.
    combo.Click = [&device](int16_t) { device.cmbIrGroup_Click(); };
}

void designOperation(frmMain_Form &form)
{
    forms::Control &page = form.fraTabStrip(1);
    // Nothing on this page takes input.
    auto &inner = frame(form, 2, page, 0, 0, 4335, 3975, 0);
    inner.setBorderStyle(0);
    inner.setEnabled(false);
    auto &commands = frame(form, 3, inner, 15, 60, 4275, 2955, 1100);
    auto &list = form.add<forms::ListView>(QStringLiteral("lvwLatestCommand"), -1, &commands);
    list.move(60, 645, 4140, 1425);
    for (const char *heading : {"Ch.", "Objectname", "Latest Command", "%"}) {
        // The heading is assigned to a plain field, so changed() has to follow the assignment.
        auto column = list.columnHeaders().add();
        column->text = QString::fromLatin1(heading);
        column->changed();
    }
    auto &preset = frame(form, 4, inner, 15, 3120, 4275, 795, 1200);
    // The preset box belongs to the same TextBox array as the ten value boxes. showPreset
    // addresses it as TextBox(20), so kPresetBox and that number must stay equal.
    auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), kPresetBox, &preset);
    box.move(300, 300, 3720, 315);
    box.setBackColor(kLockedBack);
    // This text stands until the first preset command replaces it; after an off-line start it
    // stays for the whole run.
    box.setText(QStringLiteral("Not Connected"));
}

// The frame's controls at this dialog's positions.
void placeFrame(frmMain_Form &form)
{
    form.setHeight(kDialogHeight);
    form.tbs().move(105, 105, 4530, 4380);
    for (int16_t i = 0; i < 2; ++i) {
        form.fraTabStrip(i).move(210, 450, 4335, 3975);
    }
    placeShellControls(form, {{100, 1260, 2440, 3600}, 4665, 1000, 2850, 5170, 1845, 5125, 4940, {4, 3}});
}
} // namespace

// Builds the whole design on the given form: the frame's positions first, then the contents of the
// two pages. The device itself is handed on only to the configuration page, whose group list calls
// back into it.
void DumbrelDevice::designPages(frmMain_Form &form)
{
    placeFrame(form);
    designConfiguration(form, *this);
    designOperation(form);
    form.fraTabStrip(1).setEnabled(false);
}

} // namespace dumbrel
