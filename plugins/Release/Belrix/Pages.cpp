// The temperature sensor's two pages and the frame of its dialog, at their design positions.
#include "BelrixDevice.h"

#include "ConfigBoxes.h"

#include "PlugInSettings.h"
#include "ShellPlaces.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

#include <QImage>

namespace belrix {

using namespace qor;
using namespace qor::framework;

namespace {
// Three equal colour bytes, a grey that marks the one box the user cannot type in.
constexpr int32_t kLockedBack = 0x00C0C0C0;
constexpr float kDialogHeight = 5400;

// Text ids travel in a control's tag as decimal text, 1032 as "1032".
QString tagOf(int id) { return QString::number(id); }

// The colour blend under the temperature slider: 300 x 25 pixels, every row running evenly from
// blue at the left edge to red at the right.
QImage colourBlend()
{
    constexpr int width = 300, height = 25;
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Adding half of 299 before the division rounds to the nearest shade: x = 0 gives 0, x =
        // 150 gives 128 and x = 299 gives exactly 255. Blue is the rest up to 255, so the two
        // always add up to 255.
        const int red = (255 * x + (width - 1) / 2) / (width - 1);
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgb(red, 0, 255 - red));
    }
    return image;
}

// Adds the repeated controls of both pages to one form. It keeps only a reference, so the form has
// to outlive it.
class PageBuilder {
public:
    explicit PageBuilder(frmMain_Form &form) : m_form(form) {}

    // The inner frame Frame(i) of page i, which holds the page's controls.
    forms::Frame &innerFrame(int16_t page)
    {
        auto &outer = m_form.fraTabStrip(page);
        outer.move(240, 450, 3900, 3000);
        // The inner frame is a child of the tab's frame, with the same size and no border, so
        // positions on the page count from the tab frame's corner.
        auto &inner = m_form.add<forms::Frame>(QStringLiteral("Frame"), page, &outer);
        inner.setBorderStyle(0);
        inner.move(0, 0, 3900, 3000);
        return inner;
    }

    // Adds one label. A text id of 0 leaves the tag unset, and the size given is only a start
    // because the label sizes itself to its text.
    forms::Label &label(int16_t index, int textId, forms::Control &in, float left, float top)
    {
        auto &l = m_form.add<forms::Label>(QStringLiteral("Label"), index, &in);
        if (textId)
            l.setTag(tagOf(textId));
        l.move(left, top, 1000, 195);
        l.setAutoSize(true);
        return l;
    }

    // Name label, value box, up/down button and unit label of one row.
    void valueRow(const ConfigBox &b, forms::Control &in, int16_t labelIndex, float labelTop, float boxTop,
                  float upDownTop, int16_t unitIndex, int unitId)
    {
        label(labelIndex, b.nameId, in, 300, labelTop);
        // The box and its up/down button take the same index, that of the ConfigBox, so one number
        // names the whole row in the change, key, step and leave handlers.
        auto &box = m_form.add<forms::TextBox>(QStringLiteral("TextBox"), b.index, &in);
        box.move(2205, boxTop, 700, 285);
        box.setMaxLength(b.maxLength);
        box.setTag(tagOf(b.nameId));
        m_form.add<forms::UpDown>(QStringLiteral("ctrUpDown"), b.index, &in).move(3000, upDownTop, 240, 390);
        // A unit id of 0 means a row without a unit; its unit index is then not used.
        if (unitId)
            label(unitIndex, unitId, in, 3345, labelTop);
    }

private:
    frmMain_Form &m_form;
};

// Ties the first five entries of configBoxes to fixed rows by position, so a change of order in
// that table moves the boxes on the page. Label indexes are shared by the whole form: 0 to 7 and
// 12 are used here, 8 to 11 on the Operation page.
void designConfiguration(PageBuilder &b, forms::Control &page)
{
    const auto &boxes = configBoxes();
    b.valueRow(boxes[0], page, 4, 450, 405, 360, 0, 1032);
    b.valueRow(boxes[1], page, 5, 960, 915, 855, 1, 1035);
    b.valueRow(boxes[2], page, 6, 1455, 1410, 1365, 2, 1035);
    b.valueRow(boxes[3], page, 7, 1950, 1905, 1860, 3, 1032);
    b.valueRow(boxes[4], page, 12, 2460, 2400, 2340, 0, 0);
}

void designOperation(frmMain_Form &form, PageBuilder &b, forms::Control &page)
{
    b.label(8, 1100, page, 300, 960);
    auto &temperature = form.add<forms::TextBox>(QStringLiteral("txtTemperature"), -1, &page);
    temperature.move(2205, 915, 700, 285);
    temperature.setLocked(true);
    temperature.setBackColor(kLockedBack);
    // Six characters hold the longest reading, -327.7, which comes from the lowest raw value of
    // -32768.
    temperature.setMaxLength(6);
    // Stands until the first live value arrives, and for the whole run after an off-line start.
    temperature.setText(QStringLiteral("N. C."));
    b.label(9, 1103, page, 3060, 960);

    auto &blend = form.add<forms::Frame>(QStringLiteral("fraColorBlend"), -1, &page);
    blend.setBorderStyle(0);
    blend.move(60, 1665, 3800, 975);
    auto &picture = form.add<forms::PictureBox>(QStringLiteral("picColorBlend"), -1, &blend);
    picture.setBorderStyle(0);
    picture.move(120, 240, 3645, 285);
    auto &image = form.add<forms::Image>(QStringLiteral("imgColorBlend"), -1, &picture);
    image.setStretch(true);
    // The 300 x 25 blend is stretched to this size. It is taller than the picture box around it,
    // which does no harm to the blend since all its rows are alike.
    image.move(0, 0, 3600, 375);
    image.setPicture(forms::pictureFromImage(colourBlend()));
    auto &slider = form.add<forms::Slider>(QStringLiteral("sldTemperature"), -1, &blend);
    slider.move(0, 0, 3875, 285);
    // The live temperature handler reads these bounds back from the slider and clamps to them, so
    // a new range needs no change there.
    slider.setRange(0, 40);
    b.label(10, 1101, blend, 120, 600);
    b.label(11, 1102, blend, 3420, 600);
}

// The frame's controls at this dialog's positions.
void placeFrame(frmMain_Form &form)
{
    form.setHeight(kDialogHeight);
    form.tbs().move(105, 105, 4200, 3510);
    placeShellControls(form, {{100, 1170, 2250, 3360}, 3795, 950, 2595, 4300, 1800, 4255, 4500});
}
} // namespace

void BelrixDevice::designPages(frmMain_Form &form)
{
    placeFrame(form);
    PageBuilder b(form);
    designConfiguration(b, b.innerFrame(0));
    // The frame is kept in a reference because it is filled first and then disabled as a whole,
    // which covers the slider too.
    auto &operation = b.innerFrame(1);
    designOperation(form, b, operation);
    // Nothing on the Operation page takes input.
    operation.setEnabled(false);
}

} // namespace belrix
