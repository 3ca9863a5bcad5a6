// The network node's three pages and the frame of its dialog, at their design positions (twips).
// Which pages get a tab, and the dialog's height, are decided by Display from the device's
// template (Layouts.cpp).
#include "FennickDevice.h"
#include "Layouts.h"

#include "MainDialogHooks.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/ImageList.h"
#include "forms/Labels.h"
#include "forms/Picture.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"

#include <QImage>
#include <QPainter>

namespace fennick {

using namespace qor;
using namespace qor::framework;

namespace {
// Red, green and blue are equal here, a light grey, so the byte order of the colour makes no
// difference.
constexpr int32_t kStateBack = 0x00C0C0C0;

// The Tag carries a text number as decimal text, and no caption is set in these helpers. The page
// frames use the same property for something else, their tab position.
QString tagOf(int id) { return QString::number(id); }

// `left` is only where the page stands in the design: ShowTab moves the page of the chosen tab to
// 210 and the others to -20000. The 450 twips from the top stay in force, since ShowTab changes no
// other coordinate.
forms::Frame &page(frmMain_Form &form, int16_t index, float left, float width, float height)
{
    auto &frame = form.add<forms::Frame>(QStringLiteral("fraTabStrip"), index);
    frame.setBorderStyle(0);
    // No tab owns a page until Display numbers it.
    frame.setTag(QStringLiteral("123"));
    frame.move(left, 450, width, height);
    return frame;
}

// Positions count from the page the group stands in. The LED page stacks its groups 60 twips
// apart: the first ends at 795 and the second begins at 855, which ends at 2070 with the third at
// 2130.
forms::Frame &group(frmMain_Form &form, int16_t index, int textId, forms::Control &in, float top, float height)
{
    auto &frame = form.add<forms::Frame>(QStringLiteral("Frame"), index, &in);
    frame.setTag(tagOf(textId));
    frame.move(0, top, 3990, height);
    return frame;
}

// The check box of LED function bit `bit`.
void bitBox(frmMain_Form &form, int16_t bit, int textId, forms::Control &in, float top, float height = 195)
{
    // The control's index is the bit number itself, so the click handler and the filling code find
    // a box by its bit without a table.
    auto &box = form.add<forms::CheckBox>(QStringLiteral("CheckBox"), bit, &in);
    box.setTag(tagOf(textId));
    box.move(360, top, 3500, height);
}

// The second and fourth group hold the bits of the two exclusive groups in FieldHandlers.cpp,
// 15/14/10 and 13/12; bits 0 and 11 stand alone. A box moved to another group here needs the same
// change there.
void designLedPage(frmMain_Form &form)
{
    auto &led = page(form, 0, 4500, 4000, 4065);
    auto &power = group(form, 0, 1030, led, 0, 795);
    bitBox(form, 0, 1034, power, 360);
    auto &infrared = group(form, 1, 1031, led, 855, 1215);
    bitBox(form, 15, 1035, infrared, 300);
    bitBox(form, 14, 1036, infrared, 600);
    bitBox(form, 10, 1037, infrared, 900);
    auto &temperature = group(form, 2, 1032, led, 2130, 795);
    bitBox(form, 11, 1038, temperature, 330, 255);
    auto &occupancy = group(form, 3, 1033, led, 2985, 1005);
    bitBox(form, 13, 1039, occupancy, 330);
    bitBox(form, 12, 1040, occupancy, 630);
}

forms::TextBox &stateBox(frmMain_Form &form, int16_t index, forms::Control &in, float top)
{
    auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), index, &in);
    box.move(0, top, 700, 285);
    box.setBackColor(kStateBack);
    // Five characters hold each text these boxes get: "N. C.", "Off", and values up to "127.5",
    // half of 255.
    box.setMaxLength(5);
    box.setText(QStringLiteral("N. C."));
    return box;
}

forms::Label &label(frmMain_Form &form, const QString &name, int16_t index, int textId, forms::Control &in,
                    float left, float top, float width, float height)
{
    auto &l = form.add<forms::Label>(name, index, &in);
    l.setTag(tagOf(textId));
    l.move(left, top, width, height);
    return l;
}

void designEmergencyPage(frmMain_Form &form)
{
    auto &emergency = page(form, 1, 8880, 3990, 1965);
    label(form, QStringLiteral("Label15"), -1, 1200, emergency, 120, 300, 1605, 195);
    // The state boxes only show: their frame takes no input.
    auto &boxes = form.add<forms::Frame>(QStringLiteral("Frame1"), -1, &emergency);
    boxes.setBorderStyle(0);
    boxes.move(2000, 255, 855, 960);
    boxes.setEnabled(false);
    stateBox(form, 17, boxes, 0);
    // The value box stays hidden with its two labels, yet lns_OnNetworkVariableUpdate still writes
    // its text.
    stateBox(form, 18, boxes, 450).setVisible(false);
    label(form, QStringLiteral("Label14"), -1, 1201, emergency, 120, 750, 1605, 195).setVisible(false);
    label(form, QStringLiteral("Label16"), -1, 1202, emergency, 3000, 750, 705, 195).setVisible(false);
    const float lefts[] = {300, 2535};
    for (int16_t i = 4; i <= 5; ++i) {
        auto &button = form.add<forms::CommandButton>(QStringLiteral("CommandButton"), i, &emergency);
        // Button 4 gets text 1203 and button 5 text 1204. CommandButton_Click computes the same
        // 1199 + index to name a refused command in its message.
        button.setTag(tagOf(1199 + i));
        button.move(lefts[i - 4], 1320, 1155, 385);
        // The click goes to the dialog's hooks, because the device code handles 4 and 5 itself and
        // hands other indexes on to the form.
        button.Click = [](int16_t index) { mainDialogHooks().CommandButton_Click(index); };
    }
}

void designLocationPage(frmMain_Form &form)
{
    auto &location = page(form, 2, 240, 3990, 3985);
    auto &prompt = label(form, QStringLiteral("Label"), 14, 1100, location, 120, 300, 3765, 795);
    prompt.setWordWrap(true);
    prompt.setAutoSize(true);
    auto &text = form.add<forms::TextBox>(QStringLiteral("TextBox"), 0, &location);
    text.move(60, 1260, 3885, 315);
    // Thirty characters leave room for the zero that TextBox_Change appends, which makes the 31
    // bytes of the label.
    text.setMaxLength(30);
}

// The three small pictures the dialog takes as its icon, one per variant: the location alone, the
// location with the emergency state, the location with the LED functions.
QImage smallIcon(int n)
{
    // `n` counts from 0 here, while useIcon counts from 1: colour 0 is picture 1, the location
    // alone.
    const QColor colours[] = {QColor(0x30, 0x70, 0xB0), QColor(0xC0, 0x30, 0x30), QColor(0x30, 0x90, 0x40)};
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the corners outside the circle must be cleared
    // first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colours[n]);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 14, 14);
    p.setBrush(Qt::white);
    p.drawEllipse(5, 5, 6, 6);
    return image;
}

// Lays out the tall dialog; Display shrinks it later when the template has no LED functions. The
// height is set before placeButtons, which derives the progress bar's top from it: 5880 - 1100 =
// 4780.
void designFrame(frmMain_Form &form)
{
    form.setHeight(kLedDialogHeight);
    form.tbs().move(105, 105, 4200, kLedStripHeight);
    placeButtons(form, kLedButtonsTop);
    auto &icons = form.add<forms::ImageList>(QStringLiteral("ImgSmallIcons"));
    // The order of adding gives the pictures their numbers, which Display passes to useIcon.
    for (int n = 0; n < 3; ++n)
        icons.listImages().add()->picture = forms::pictureFromImage(smallIcon(n));
}
} // namespace

// Builds all three pages whatever the device offers; a page without a tab keeps a Tag that matches
// no position, so ShowTab leaves it out of sight.
void FennickDevice::designPages(frmMain_Form &form)
{
    designFrame(form);
    designLedPage(form);
    designEmergencyPage(form);
    designLocationPage(form);
}

} // namespace fennick
