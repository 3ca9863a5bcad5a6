/*
 * Builds the start-up window's elements and lays them out around a picture frame whose size drives
 * the rest. The design step creates the frame with the bar and lines inside it; each layout then
 * reads the frame's current place and size, passes plain numbers to the iskel functions and writes
 * the results back. Pins decide which elements a layout may move, and they live in this object,
 * not in the elements. Centring comes last because it depends on the size set before it.
 */
#include "frmSplash.h"
#include "SplashLayout.h"

#include "forms/Forms.h"
#include "forms/ProgressBar.h"

using namespace qor;
using namespace qor::forms;

namespace {
constexpr int32_t kSystemColour1 = int32_t(0x80000001);
constexpr int32_t kWindowText = int32_t(0x80000008);
// Plain colours hold red in the lowest byte: 0x00FF0000 is blue, and 0x0080FFFF is full red and
// green with half blue.
constexpr int32_t kLightYellow = 0x0080FFFF;
constexpr int32_t kBlue = 0x00FF0000;
constexpr int16_t kDesignMargin = 45;

// Moves an element without touching its size.
void place(Control &element, float left, float top) { element.move(left, top); }

void designLine(Label &line, float left, float top, FontRef font, int32_t colour, const QString &text)
{
    line.setAutoSize(true);
    line.setBackStyle(0);
    line.setBorderStyle(0);
    line.setFont(std::move(font));
    line.setForeColor(colour);
    line.setCaption(text);
    place(line, left, top);
}
} // namespace

frmSplash::frmSplash() : PlacedForm(QStringLiteral("frmSplash"))
{
    // Goes through FrameWidth instead of setting the field, so that a build also places the frame
    // and runs the first layout.
    Load = [this] { FrameWidth(kDesignMargin); };
    QueryUnload = [](int16_t &cancel, int16_t unloadMode) {
        // The user may not close the start-up window; code, the task manager and the session may.
        if (unloadMode == UnloadMode::FormControlMenu)
            cancel = -1;
    };
}

void frmSplash::design()
{
    setBorderStyle(0);
    setControlBox(false);
    setShowInTaskbar(false);
    setCaption(QString());
    setBackColor(kSystemColour1);

    auto &frame = add<PictureBox>(QStringLiteral("pic"));
    frame.setBorderStyle(0);
    // The design size below holds until a picture is set; the frame then takes the picture's size.
    frame.setAutoSize(true);
    frame.move(kDesignMargin, kDesignMargin, 6015, 2535);

    auto &bar = add<ProgressBar>(QStringLiteral("Qorpgb"), -1, &frame);
    // The top of 0 is provisional: unless the bar is pinned, the first layout moves it to 2535 -
    // 225 - 135 = 2175.
    bar.move(135, 0, 2625, 225);
    bar.put(ProgressBar::IdTextColor, Variant(kWindowText));
    bar.put(ProgressBar::IdFillColor, Variant(kBlue));
    bar.putRef(Mid::Font, FontObject::create(QStringLiteral("MS Sans Serif"), 8.25f));

    const int32_t lineColours[6] = {kLightYellow, kLightYellow, kLightYellow, 0, 0, 0};
    for (int16_t i = 0; i < 6; ++i) {
        auto &line = add<Label>(QStringLiteral("lbl"), i, &frame);
        designLine(line, 0, 0, FontObject::create(QStringLiteral("Arial"), 8.25f), lineColours[i], QString());
    }
    place(lbl(5), 3495, 2310);
    designLine(add<Label>(QStringLiteral("lblVersion"), -1, &frame), 135, 945,
               FontObject::create(QStringLiteral("Arial"), 12.0f, true), kLightYellow, QStringLiteral("Version"));
    designLine(add<Label>(QStringLiteral("lblProductName"), -1, &frame), 135, 0,
               FontObject::create(QStringLiteral("Arial"), 48.0f, true), kLightYellow, QString());
}

// Elements are looked up by name on each call and not kept as references, because an unload
// destroys them while this object lives on.
PictureBox &frmSplash::pic() { return ctl<PictureBox>(QStringLiteral("pic")); }
Control &frmSplash::Qorpgb() { return control(QStringLiteral("Qorpgb")); }
Label &frmSplash::lbl(int16_t index) { return ctl<Label>(QStringLiteral("lbl"), index); }
Label &frmSplash::lblVersion() { return ctl<Label>(QStringLiteral("lblVersion")); }
Label &frmSplash::lblProductName() { return ctl<Label>(QStringLiteral("lblProductName")); }

void frmSplash::Display()
{
    show(0);
    // Texts may have changed since the last layout, and changing one does not move the lines, so
    // the column is arranged afresh here.
    ResizeWindow();
    doEvents();
}

int16_t frmSplash::ProgressBarMax() { return Qorpgb().get(ProgressBar::IdMax).toInt16(); }
void frmSplash::ProgressBarMax(int16_t value) { Qorpgb().put(ProgressBar::IdMax, Variant(value)); }
int16_t frmSplash::ProgressBarMin() { return Qorpgb().get(ProgressBar::IdMin).toInt16(); }
void frmSplash::ProgressBarMin(int16_t value) { Qorpgb().put(ProgressBar::IdMin, Variant(value)); }
QString frmSplash::ProgressBarText() { return Qorpgb().get(ProgressBar::IdText).toString(); }
void frmSplash::ProgressBarText(const QString &value) { Qorpgb().put(ProgressBar::IdText, Variant(value)); }

void frmSplash::FrameWidth(int16_t value)
{
    m_frameWidth = value;
    PictureBox &frame = pic();
    // The layout takes the margin from the frame's left and top, not from m_frameWidth, so the
    // frame has to move before ResizeWindow runs.
    frame.setLeft(value);
    frame.setTop(value);
    ResizeWindow();
}

void frmSplash::ResizeWindow()
{
    PictureBox &frame = pic();
    // With the design frame at 45, 45 and 6015 x 2535 in size, this gives 6105 x 2625.
    const iskel::Size size = iskel::windowSize(frame.left(), frame.top(), {frame.width(), frame.height()});
    setWidth(size.width);
    setHeight(size.height);
    if (!DontMoveProgressBar) {
        Control &bar = Qorpgb();
        bar.setTop(iskel::barTop(frame.height(), bar.height()));
    }
    ArrangeLabels();
    // Every layout centres the window, whatever the centring flag says.
    m_placement.centre();
}

void frmSplash::ArrangeLabels()
{
    iskel::Column lines;
    for (int i = 0; i < iskel::kColumnLines; ++i) {
        Label &line = lbl(int16_t(i));
        lines[size_t(i)] = {line.left(), line.top(), line.width(), line.height(), m_linePins[size_t(i)]};
    }
    const PictureBox &frame = pic();
    // When this raises, the loop below has not run, so no label has moved.
    iskel::arrangeColumn(lines, {frame.width(), frame.height()});
    for (int i = 0; i < iskel::kColumnLines; ++i) {
        // Sizes are not written back: the labels size themselves to their text.
        if (!lines[size_t(i)].pinned)
            place(lbl(int16_t(i)), lines[size_t(i)].left, lines[size_t(i)].top);
    }
}
