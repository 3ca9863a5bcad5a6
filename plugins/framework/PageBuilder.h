#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace qor::forms {
class CheckBox;
class Control;
class Frame;
class TextBox;
} // namespace qor::forms

// Building a device's pages in the main dialog on one grid of twips: value rows (name label, text
// box, up/down button, unit label), check boxes, option groups and the frames that hold them.
// Captions are text numbers in the controls' Tags, localised when the dialog loads.
namespace qor::framework {

class frmMain_Form;

struct PageGrid {
    float labelLeft = 150, boxLeft = 2000, upDownLeft = 2800, unitLeft = 3150;
    float boxWidth = 700, boxHeight = 285, textHeight = 195, row = 450, optionRow = 330;
    // The name label of box i is Label(i), its unit label Label(unitLabels + i).
    int16_t unitLabels = 100;
};

class PageBuilder {
public:
    explicit PageBuilder(frmMain_Form &form, PageGrid grid = {}) : m_form(form), m_grid(grid) {}

    const PageGrid &grid() const { return m_grid; }
    forms::Control &page(int16_t index);

    // A borderless frame across the page (a frame with a caption has a border).
    forms::Frame &frame(const QString &name, forms::Control &in, float top, float height, int captionId = 0);
    // An element of a label array, its text centred on a row at `top`.
    void label(int16_t index, int textId, forms::Control &in, float left, float top, float width,
               const QString &array = QStringLiteral("Label"));
    // TextBox(index) with ctrUpDown(index) and the unit label; with a name id also its name label.
    forms::TextBox &valueRow(int16_t index, int nameId, int unitId, int16_t maxLength, forms::Control &in, float top,
                             float labelLeft);
    forms::TextBox &valueRow(int16_t index, int nameId, int unitId, int16_t maxLength, forms::Control &in, float top)
    {
        return valueRow(index, nameId, unitId, maxLength, in, top, m_grid.labelLeft);
    }
    forms::CheckBox &checkBox(int16_t index, int captionId, forms::Control &in, float top, float width = 1800);
    // Option buttons, one a row from `top`, their captions consecutive text numbers.
    void options(const std::vector<int16_t> &buttons, int firstCaption, forms::Control &in, float top);

private:
    frmMain_Form &m_form;
    PageGrid m_grid;
};

} // namespace qor::framework
