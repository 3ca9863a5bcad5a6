// The light sensor's two pages as designed (the site-calibration layout), the geometry of the
// conversion-factor layouts, and the advanced frame.
#include "EsquorDevice.h"
#include "ValueBoxes.h"

#include "M_Resources.h"
#include "PlugInSettings.h"
#include "ShellPlaces.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

namespace esquor {

using namespace qor;
using namespace qor::framework;

namespace {
// The high bit marks an OLE system colour and the low byte holds its index, so 0x8000000F is index
// 15. As int32_t these values are negative (here -2147483633) and can't be used as plain RGB.
constexpr int32_t kButtonFace = int32_t(0x8000000F), kButtonShadow = int32_t(0x80000010),
                  kWindowBackground = int32_t(0x80000005);

// Twips, measured from the container the control is added to. The light level box at {0, 55}
// therefore sits at the left edge of its frame, which itself starts at 2000 on the page.
struct Rect {
    float left, top, width, height;
};

// A value row: its name label, box, up/down button and unit label, each at its own place.
struct Row {
    // The name label, box and up/down button share this index. unitLabel counts in the same Label
    // array as the name labels, so a new row needs numbers for both that no other label uses: 0 to
    // 8 and 10 to 12 are taken.
    int16_t index;
    Rect label, box, upDown;
    int labelTag;
    int16_t maxLength;
    int16_t unitLabel;
    Rect unit;
    int unitTag;
};

// clang-format off
constexpr Row kPageRows[] = {
    {0, {150, 300, 1800, 195},  {2000, 255, 800, 285},  {2890, 205, 240, 390},  1031, 3, 6, {3250, 300, 800, 195},  1035},
    {1, {150, 750, 1800, 195},  {2000, 705, 800, 285},  {2890, 655, 240, 390},  1032, 3, 7, {3250, 750, 800, 195},  1036},
    {2, {150, 1200, 1800, 195}, {2000, 1155, 800, 285}, {2890, 1105, 240, 390}, 1033, 3, 8, {3250, 1200, 800, 195}, 1036},
};
// clang-format on

// The geometry each layout gives the dialog, twips.
struct Geometry {
    // The rows of kGeometry are picked by int(layout), so their order must follow enum Layout. The
    // advanced frame starts at 1550 on the page and its height leaves 100 twips below it: 1550 +
    // 1350 = 2900 of 3000, 1550 + 850 = 2400 of 2500, 1550 + 400 = 1950 of 2050.
    bool diodeCalibration;
    float advancedHeight, pageHeight, buttonTop, tabsHeight, progressTop, line1, line2, dialogHeight;
};
// clang-format off
constexpr Geometry kGeometry[] = {
    /* site calibration            */ {true,  1350, 3000, 3740, 3465, 4295, 4245, 4260, 4905},
    /* conversion factor           */ {false, 850,  2500, 3280, 3000, 3830, 3785, 3800, 4820},
    /* compact conversion factor   */ {false, 400,  2050, 2830, 2550, 3380, 3335, 3350, 4370},
};
// clang-format on

class PageBuilder {
public:
    // Keeps a reference to the form, so the form must outlive the builder.
    explicit PageBuilder(frmMain_Form &form) : m_form(form) {}

    forms::Label &label(const QString &name, int16_t index, forms::Control *in, Rect r, int tag)
    {
        auto &l = m_form.add<forms::Label>(name, index, in);
        l.setTag(QString::number(tag));
        l.move(r.left, r.top, r.width, r.height);
        return l;
    }

    forms::TextBox &box(int16_t index, forms::Control *in, Rect r, int16_t maxLength)
    {
        auto &b = m_form.add<forms::TextBox>(QStringLiteral("TextBox"), index, in);
        b.move(r.left, r.top, r.width, r.height);
        b.setMaxLength(maxLength);
        return b;
    }

    void upDown(int16_t index, forms::Control *in, Rect r)
    {
        m_form.add<forms::UpDown>(QStringLiteral("ctrUpDown"), index, in).move(r.left, r.top, r.width, r.height);
    }

    forms::Frame &frame(const QString &name, forms::Control *in, Rect r)
    {
        // Index -1 adds a single control outside any control array; applyLayout and
        // ShowAdvancedFrames find such controls by name alone.
        auto &f = m_form.add<forms::Frame>(name, -1, in);
        f.setBorderStyle(0);
        f.move(r.left, r.top, r.width, r.height);
        return f;
    }

    // Without a container the line lies on the form itself. Line1 and Line2 are drawn 15 twips
    // apart, one pixel at 96 dpi, in a dark and a light colour, and together look like one
    // engraved groove.
    void line(const QString &name, float y, int32_t color)
    {
        auto &l = m_form.add<forms::Line>(name);
        l.setPoints(0, y, 5000, y);
        l.setBorderColor(color);
    }

private:
    frmMain_Form &m_form;
};

// The heights and tops here (4905, 3465, 3000, 3740, 4295) repeat the site calibration row of
// kGeometry. Change both together, or the dialog as designed and the one after applyLayout will
// differ.
void designFrame(frmMain_Form &form)
{
    form.move(0, 0, 9360, 4905);
    form.tbs().move(105, 105, 4500, 3465);
    form.fraTabStrip(0).move(200, 450, 4300, 3000);
    // The second page lies beside the first, which ends at 200 + 4300 = 4500, and not on top of
    // it.
    form.fraTabStrip(1).move(4740, 450, 4300, 3000);
    placeShellControls(form, {{105, 1260, 2430, 3585}, 3740, 1000, 2865, 4295, 1830});
}

void designConfiguration(frmMain_Form &form, PageBuilder &b)
{
    forms::Control *page = &form.fraTabStrip(0);
    for (const Row &r : kPageRows) {
        b.label(QStringLiteral("Label"), r.index, page, r.label, r.labelTag);
        b.box(r.index, page, r.box, r.maxLength);
        b.upDown(r.index, page, r.upDown);
        b.label(QStringLiteral("Label"), r.unitLabel, page, r.unit, r.unitTag);
    }
    // The field calibration row and the diode frame are both children of this frame, so hiding it
    // hides them too, while applyLayout can still hide the diode frame alone.
    forms::Frame &advanced = b.frame(QStringLiteral("fraAdvanced"), page, {100, 1550, 4000, 1350});
    b.label(QStringLiteral("Label"), 3, &advanced, {50, 100, 1800, 195}, 1034);
    b.box(kFieldCalibrationBox, &advanced, {1895, 45, 800, 285}, 5);
    b.upDown(kFieldCalibrationBox, &advanced, {2790, 0, 240, 390});
    b.label(QStringLiteral("lblCalibDim"), -1, &advanced, {3150, 90, 795, 195}, 1039);
    // Occupies 850 to 1315 of the advanced frame's 1350. A conversion-factor height of 850 ends
    // exactly where this frame begins.
    forms::Frame &diode = b.frame(QStringLiteral("fraDiodeCalib"), &advanced, {0, 850, 4005, 465});
    b.label(QStringLiteral("Label"), 5, &diode, {50, 150, 1500, 195}, 1040);
    b.box(kFactoryCalibrationBox, &diode, {1890, 105, 800, 285}, 5);
    b.upDown(kFactoryCalibrationBox, &diode, {2790, 55, 240, 390});
}

void designOperation(frmMain_Form &form, PageBuilder &b)
{
    forms::Control *page = &form.fraTabStrip(1);
    b.label(QStringLiteral("Label"), 11, page, {150, 300, 1800, 195}, 1100);
    forms::Frame &frame = b.frame(QStringLiteral("Frame1"), page, {2000, 200, 960, 645});
    // The disabled frame makes the light level read-only.
    frame.setEnabled(false);
    // The name must stay as it is: lns_OnNetworkVariableUpdate looks the box up by it to show the
    // light level.
    auto &level = form.add<forms::TextBox>(QStringLiteral("txtOpLightValue"), -1, &frame);
    level.move(0, 55, 800, 285);
    level.setBackColor(kButtonFace);
    level.setText(QStringLiteral("N.C."));
    b.label(QStringLiteral("Label"), 12, page, {3000, 300, 495, 195}, 1101);
}

// The reflection row lies right of the dialog's width: it is never seen.
void designHiddenReflection(PageBuilder &b)
{
    // These controls must exist although they are out of sight, because SetGeneralControls fills
    // the reflection box and switches it on or off in the site-calibration layout.
    b.label(QStringLiteral("Label"), 4, nullptr, {5000, 4000, 1485, 195}, 1030);
    b.box(kReflectionBox, nullptr, {6000, 4000, 800, 285}, 3);
    b.upDown(kReflectionBox, nullptr, {7000, 4000, 240, 390});
    b.label(QStringLiteral("Label"), 10, nullptr, {8000, 4000, 800, 195}, 1035);
}
} // namespace

// Must run before applyLayout, which looks up the frames, lines and labels added here by name.
void EsquorDevice::designPages(frmMain_Form &form)
{
    PageBuilder b(form);
    designFrame(form);
    designConfiguration(form, b);
    designOperation(form, b);
    designHiddenReflection(b);
    b.line(QStringLiteral("Line1"), 4245, kButtonShadow);
    b.line(QStringLiteral("Line2"), 4260, kWindowBackground);
}

// Moves the designed controls to the heights of the given layout. Site calibration gets geometry
// only and relies on the text lengths and captions that designPages left, so it expects a form not
// yet switched to a conversion factor.
void EsquorDevice::applyLayout(Layout layout)
{
    frmMain_Form &form = frmMain();
    const Geometry &g = kGeometry[int(layout)];
    form.control(QStringLiteral("fraDiodeCalib")).setVisible(g.diodeCalibration);
    form.control(QStringLiteral("fraAdvanced")).setHeight(g.advancedHeight);
    for (int16_t i = 0; i < 2; ++i)
        form.fraTabStrip(i).setHeight(g.pageHeight);
    for (int16_t i = 0; i < 4; ++i)
        form.CommandButton(i).setTop(g.buttonTop);
    form.tbs().setHeight(g.tabsHeight);
    form.ProgressBar().setTop(g.progressTop);
    form.ctl<forms::Line>(QStringLiteral("Line1")).setPoints(0, g.line1, 5000, g.line1);
    form.ctl<forms::Line>(QStringLiteral("Line2")).setPoints(0, g.line2, 5000, g.line2);
    form.setHeight(g.dialogHeight);
    if (layout == Layout::SiteCalibration)
        return;
    // The conversion factor takes four characters where the site calibration takes five; the name
    // and unit captions change with it.
    form.TextBox(kFieldCalibrationBox).setMaxLength(4);
    form.ctl<forms::Label>(QStringLiteral("Label"), 3).setCaption(gLoadResString(1041));
    form.ctl<forms::Label>(QStringLiteral("lblCalibDim")).setCaption(gLoadResString(1039, 2));
}

// Copies the advanced flag to the frame's visibility, so it must be called after each change of
// the flag. Display clears the flag first and thereby opens the dialog with the frame hidden.
void EsquorDevice::ShowAdvancedFrames()
{
    frmMain().control(QStringLiteral("fraAdvanced")).setVisible(mainDialogValues().gAdvancedMode.isTrue());
}

} // namespace esquor
