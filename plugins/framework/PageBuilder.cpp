/*
 * Creates and positions the main dialog's controls. The shell function moves the buttons and
 * progress bar the form already has and may add a separator, while the builder adds new controls
 * to a container the caller passes, taking its positions from its own copy of the grid. Value rows
 * draw their name and unit through the same label method, so both sit at the same height beside
 * the box.
 */
#include "PageBuilder.h"

#include "ShellPlaces.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/ProgressBar.h"
#include "forms/UpDown.h"

namespace qor::framework {

namespace {
QString tagOf(int id) { return QString::number(id); }
constexpr float kUpDownWidth = 240, kUpDownHeight = 390;
} // namespace

void placeShellControls(frmMain_Form &form, const ShellPlaces &places)
{
    constexpr float kButtonHeight = 340, kProgressHeight = 270;
    for (int16_t i = 0; i < 4; ++i)
        form.CommandButton(i).move(places.buttonLefts[size_t(i)], places.buttonTop, places.buttonWidth, kButtonHeight);
    form.ProgressBar().move(places.progressLeft, places.progressTop, places.progressWidth, kProgressHeight);
    // A width of 0 means no separator: the line numbers and line top are then not read.
    if (places.lineWidth == 0)
        return;
    const int32_t colours[] = {int32_t(0x80000010), int32_t(0x80000005)}; // shadow, highlight
    for (int i = 0; i < 2; ++i) {
        auto &line = form.add<forms::Line>(QStringLiteral("Line%1").arg(places.lineNumbers[size_t(i)]));
        // The second line lies 15 twips lower: a lineTop of 6000 puts shadow at 6000 and highlight
        // at 6015.
        const float top = places.lineTop + 15 * float(i);
        line.setPoints(0, top, places.lineWidth, top);
        line.setBorderColor(colours[i]);
    }
}

forms::Control &PageBuilder::page(int16_t index) { return m_form.fraTabStrip(index); }

forms::Frame &PageBuilder::frame(const QString &name, forms::Control &in, float top, float height, int captionId)
{
    auto &f = m_form.add<forms::Frame>(name, -1, &in);
    // Caption number 0 stands for no caption, which leaves the frame without border and Tag.
    f.setBorderStyle(captionId ? 1 : 0);
    if (captionId)
        f.setTag(tagOf(captionId));
    f.move(0, top, 4000, height);
    return f;
}

void PageBuilder::label(int16_t index, int textId, forms::Control &in, float left, float top, float width,
                        const QString &array)
{
    auto &l = m_form.add<forms::Label>(array, index, &in);
    l.setTag(tagOf(textId));
    // With the default grid, (285 - 195) / 2 moves the text 45 twips below the row's top.
    l.move(left, top + (m_grid.boxHeight - m_grid.textHeight) / 2, width, m_grid.textHeight);
}

forms::TextBox &PageBuilder::valueRow(int16_t index, int nameId, int unitId, int16_t maxLength, forms::Control &in,
                                      float top, float labelLeft)
{
    const PageGrid &g = m_grid;
    // A nameId of 0 leaves the name out. Otherwise the label ends 50 twips before the box: 2000 -
    // 150 - 50 gives a width of 1800 by default.
    if (nameId)
        label(index, nameId, in, labelLeft, top, g.boxLeft - labelLeft - 50);
    auto &box = m_form.add<forms::TextBox>(QStringLiteral("TextBox"), index, &in);
    box.move(g.boxLeft, top, g.boxWidth, g.boxHeight);
    box.setMaxLength(maxLength);
    auto &spin = m_form.add<forms::UpDown>(QStringLiteral("ctrUpDown"), index, &in);
    // The button is taller than the default box, so it starts 52.5 twips above it to share its
    // centre.
    spin.move(g.upDownLeft, top - (kUpDownHeight - g.boxHeight) / 2, kUpDownWidth, kUpDownHeight);
    // Box 3 gets unit Label(103) by default; an index of 100 or more would collide with the unit
    // labels of lower boxes.
    if (unitId)
        label(int16_t(g.unitLabels + index), unitId, in, g.unitLeft, top, 800);
    return box;
}

forms::CheckBox &PageBuilder::checkBox(int16_t index, int captionId, forms::Control &in, float top, float width)
{
    auto &c = m_form.add<forms::CheckBox>(QStringLiteral("CheckBox"), index, &in);
    c.setTag(tagOf(captionId));
    c.move(m_grid.labelLeft, top, width, m_grid.boxHeight);
    return c;
}

void PageBuilder::options(const std::vector<int16_t> &buttons, int firstCaption, forms::Control &in, float top)
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto &o = m_form.add<forms::OptionButton>(QStringLiteral("OptionButton"), buttons[i], &in);
        // Captions follow the position in the list, not the button's index: buttons 4 and 5 with
        // firstCaption 1200 get 1200 and 1201.
        o.setTag(tagOf(firstCaption + int(i)));
        o.move(m_grid.labelLeft, top + m_grid.optionRow * float(i), 3600, m_grid.boxHeight);
    }
}

} // namespace qor::framework
