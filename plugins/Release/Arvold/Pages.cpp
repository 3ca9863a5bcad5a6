// The six pages of the light controller's dialog, the dependent enabling and the advanced frames.
#include "ArvoldDevice.h"

#include "Choices.h"
#include "ValueBoxes.h"

#include "PageBuilder.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/Labels.h"
#include "forms/UpDown.h"

namespace arvold {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr PageGrid kGrid{};
constexpr float kLabelLeft = kGrid.labelLeft, kBoxLeft = kGrid.boxLeft, kUnitLeft = kGrid.unitLeft;
constexpr float kBoxWidth = kGrid.boxWidth, kBoxHeight = kGrid.boxHeight, kRow = kGrid.row, kOptionRow = kGrid.optionRow;
constexpr int16_t kUnitLabels = kGrid.unitLabels;

// On the daylight page the value names start further right, which leaves room for a check box in
// front of them.
constexpr float kDaylightLabelLeft = 1400;
// Windows system colours: the high bit says that the low byte is an index into the system's colour
// list, so the boxes follow the user's colour scheme.
constexpr int32_t kWindowBackground = int32_t(0x80000005), kButtonFace = int32_t(0x8000000F);

// The design functions pick these by position, 0 general to 3 manual, while ShowAdvancedFrames
// finds the frames by name. Reordering the list would give pages each other's names.
const char *const kAdvancedFrames[] = {"fraAdvancedGeneral", "fraAdvancedOccupancy", "fraAdvancedClock",
                                       "fraAdvancedManual"};

// Arvold's pages on the framework's grid: its rows and controls come from its tables.
class ArvoldPages {
public:
    explicit ArvoldPages(frmMain_Form &form) : m_b(form) {}

    forms::Control &page(Page p) { return m_b.page(int16_t(p)); }
    forms::Frame &frame(const QString &name, forms::Control &in, float top, float height, int captionId = 0)
    {
        return m_b.frame(name, in, top, height, captionId);
    }
    void label(int16_t index, int textId, forms::Control &in, float left, float top, float width)
    {
        m_b.label(index, textId, in, left, top, width);
    }
    // A value box with its name label (unless a check box stands in its place), spin button and unit.
    void valueRow(const ValueBox &b, forms::Control &in, float top, float labelLeft = kLabelLeft)
    {
        // A name id of 0 leaves the label out, for rows where the caller places a check box on the
        // same line.
        m_b.valueRow(b.index, b.labelIsCheckBox ? 0 : b.nameId, b.unitId, b.maxLength, in, top, labelLeft);
    }
    forms::CheckBox &checkBox(int16_t index, forms::Control &in, float top, float width = 1800)
    {
        // The index must be one of the flag table, because the lookup is used without a null
        // check.
        return m_b.checkBox(index, flagBox(index)->captionId, in, top, width);
    }
    void options(GroupId group, int firstCaption, forms::Control &in, float top)
    {
        m_b.options(optionGroups()[size_t(group)].buttons, firstCaption, in, top);
    }
    // Takes the indexes of parameter boxes only: valueBox gives null for the lamp boxes, and the
    // result is dereferenced directly.
    const ValueBox &box(int index) { return *valueBox(index); }

private:
    PageBuilder m_b;
};

void designGeneral(ArvoldPages &b)
{
    auto &p = b.page(Page::General);
    b.valueRow(b.box(0), p, 150);
    b.valueRow(b.box(1), p, 150 + kRow);
    // Created although it is hidden, because the fill sets check box 0 like the others. It takes
    // no room: the advanced frame starts at the same height.
    b.checkBox(0, p, 150 + 2 * kRow).setVisible(false);
    auto &adv = b.frame(kAdvancedFrames[0], p, 150 + 2 * kRow, 3 * kRow);
    b.valueRow(b.box(2), adv, 0);
    b.valueRow(b.box(3), adv, kRow);
    b.checkBox(1, adv, 2 * kRow);
}

void designOccupancy(ArvoldPages &b)
{
    auto &p = b.page(Page::Occupancy);
    auto &app = b.frame(QStringLiteral("fraOccupancyApp"), p, 100, 3 * kOptionRow);
    b.options(OccupancyApplication, 1100, app, 0);
    float top = 100 + 3 * kOptionRow + 150;
    b.valueRow(b.box(4), p, top);
    // The height holds three value rows and the mode frame of 3 * kOptionRow + 350, with 50 to
    // spare at the bottom. Adding a row means raising this sum too.
    auto &adv = b.frame(kAdvancedFrames[1], p, top + kRow, 3 * kRow + 3 * kOptionRow + 400);
    for (int i = 0; i < 3; ++i)
        b.valueRow(b.box(5 + i), adv, kRow * float(i));
    auto &mode = b.frame(QStringLiteral("fraOccupancyMode"), adv, 3 * kRow, 3 * kOptionRow + 350, 1107);
    b.options(OccupancyOperationMode, 1108, mode, 250);
}

void designDaylight(ArvoldPages &b)
{
    auto &p = b.page(Page::Daylight);
    b.options(DaylightApplication, 1150, p, 100);
    float top = 100 + 3 * kOptionRow + 150;
    // Four rows in two pairs, with a check box in front of the first row of each pair. For i = 2
    // that is check box 2 + 2 / 2 = 3 beside text box 10; for i = 3 there is only text box 11.
    for (int i = 0; i < 4; ++i) {
        float row = top + kRow * float(i);
        if (i % 2 == 0)
            b.checkBox(int16_t(2 + i / 2), p, row, kDaylightLabelLeft - kLabelLeft - 50);
        b.valueRow(b.box(8 + i), p, row, kDaylightLabelLeft);
    }
    b.valueRow(b.box(12), p, top + 4 * kRow);
    b.valueRow(b.box(13), p, top + 5 * kRow);
}

// The clock and manual pages: four presets, each a check box and its level.
void presetRows(ArvoldPages &b, forms::Control &p, int16_t first)
{
    // A preset's check box and text box share one index, so first = 14 gives check boxes 14 to 17
    // and text boxes 14 to 17 on the same four rows. UpdateControlStates relies on this pairing.
    for (int16_t i = 0; i < 4; ++i) {
        b.checkBox(int16_t(first + i), p, 150 + kRow * float(i));
        b.valueRow(b.box(first + i), p, 150 + kRow * float(i));
    }
}

void designClock(ArvoldPages &b)
{
    auto &p = b.page(Page::Clock);
    presetRows(b, p, 14);
    auto &adv = b.frame(kAdvancedFrames[2], p, 150 + 4 * kRow, kRow);
    b.valueRow(b.box(18), adv, 0);
}

void designManual(ArvoldPages &b)
{
    auto &p = b.page(Page::Manual);
    presetRows(b, p, 19);
    // Holds two value rows and the mode frame below them, again with 50 left over: the frame
    // itself is 2 * kOptionRow + kRow + 350 high.
    auto &adv = b.frame(kAdvancedFrames[3], p, 150 + 4 * kRow, 2 * kRow + 2 * kOptionRow + kRow + 400);
    b.valueRow(b.box(23), adv, 0);
    b.valueRow(b.box(24), adv, kRow);
    auto &mode = b.frame(QStringLiteral("fraManualMode"), adv, 2 * kRow, 2 * kOptionRow + kRow + 350, 1256);
    b.options(ManualApplication, 1257, mode, 250);
    // Placed inside the mode frame, under its two options, because the value applies to one of
    // them: UpdateControlStates enables the box only while option button 10 is selected.
    b.valueRow(b.box(25), mode, 250 + 2 * kOptionRow);
}

// The lamp boxes are built by hand, since they are not in the value box table and have no limits,
// spin button or field in the record.
void designOperation(frmMain_Form &form, ArvoldPages &b)
{
    auto &lamp = b.frame(QStringLiteral("fraLamp"), b.page(Page::Operation), 150, 2 * kRow);
    // The frame is for display only; its texts come from the lamp feedback, not from the user.
    lamp.setEnabled(false);
    const int labels[] = {1300, 1301};
    for (int16_t i = 0; i < 2; ++i) {
        int16_t index = int16_t(kLampStateBox + i);
        b.label(index, labels[i], lamp, kLabelLeft, kRow * float(i), kBoxLeft - kLabelLeft - 50);
        auto &box = form.add<forms::TextBox>(QStringLiteral("TextBox"), index, &lamp);
        box.move(kBoxLeft, kRow * float(i), kBoxWidth, kBoxHeight);
        box.setBackColor(kButtonFace);
        // Stays until lns_OnNetworkVariableUpdate writes the first state and level.
        box.setText(QStringLiteral("N.C."));
    }
    // Unit labels are numbered from kUnitLabels by the index of their box, which keeps them apart
    // from the name labels.
    b.label(int16_t(kUnitLabels + kLampLevelBox), 1302, lamp, kUnitLeft, kRow, 800);
}

// The background changes with the enabling, so a disabled box looks like part of the page.
void enableBox(int16_t index, bool on)
{
    forms::TextBox &box = frmMain().TextBox(index);
    box.setEnabled(on);
    box.setBackColor(on ? kWindowBackground : kButtonFace);
}

bool checked(int16_t checkBox) { return frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), checkBox).value() == 1; }
bool selected(int16_t button) { return frmMain().ctl<forms::OptionButton>(QStringLiteral("OptionButton"), button).value(); }
} // namespace

void ArvoldDevice::designPages(frmMain_Form &form)
{
    ArvoldPages b(form);
    designGeneral(b);
    designOccupancy(b);
    designDaylight(b);
    designClock(b);
    designManual(b);
    designOperation(form, b);
}

// Works out the enabling from what the controls show, not from the record, so it has to run after
// a click has changed them. Disabled controls keep their values, and those stay in the record.
void ArvoldDevice::UpdateControlStates()
{
    enableBox(25, selected(10));
    enableBox(13, selected(8));
    const bool daylight = selected(7) || selected(8);
    for (int16_t i : {2, 3})
        frmMain().control(QStringLiteral("CheckBox"), i).setEnabled(daylight);
    enableBox(12, daylight);
    // Both conditions are needed, because check box 2 keeps its tick while the daylight options
    // are off. With button 7 selected, check box 2 ticked and 3 cleared, boxes 8, 9 and 12 are
    // enabled, and 10, 11 and 13 are not.
    enableBox(8, daylight && checked(2));
    enableBox(9, daylight && checked(2));
    enableBox(10, daylight && checked(3));
    enableBox(11, daylight && checked(3));
    for (int16_t i = 0; i < 4; ++i) {
        enableBox(int16_t(14 + i), checked(int16_t(14 + i)));
        enableBox(int16_t(19 + i), checked(int16_t(19 + i)));
    }
}

// Changes visibility only: the fields behind hidden frames are still filled, checked and sent.
void ArvoldDevice::ShowAdvancedFrames()
{
    const bool on = mainDialogValues().gAdvancedMode.isTrue();
    for (const char *name : kAdvancedFrames)
        frmMain().control(QString::fromLatin1(name)).setVisible(on);
}

} // namespace arvold
