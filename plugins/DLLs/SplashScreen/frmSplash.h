#pragma once
#include "FormPlacement.h"

#include "forms/Form.h"
#include "forms/Labels.h"
#include "forms/PictureBox.h"

#include <array>
#include <memory>

// The borderless splash window: a picture frame that takes its picture's size, the progress bar
// and eight text lines over it, a right-hand column of five of those lines, and centring on every
// layout. The user cannot close it. Its window values (centring, stored position, pins) outlive
// the destruction of its elements; every build sets the margin to 45 again.
class frmSplash : public PlacedForm {
public:
    frmSplash();

    // Shows the window modeless, lays it out and processes pending events once.
    void Display();
    int16_t ProgressBarMax();
    void ProgressBarMax(int16_t value);
    int16_t ProgressBarMin();
    void ProgressBarMin(int16_t value);
    QString ProgressBarText();
    void ProgressBarText(const QString &value);
    // The layout: window size from the frame, the unpinned bar, the column, centring.
    void ResizeWindow();
    // The margin between the window's edge and the picture frame; a let places the frame there
    // and lays the window out.
    int16_t FrameWidth() const { return m_frameWidth; }
    void FrameWidth(int16_t value);

    // Pins: a pinned element keeps its place through every layout; setting one does not lay the
    // window out. DontMoveLine(i) pins lbl(i) of the column: 0 copyright, 1 company, 2 to 4
    // License1 to License3.
    bool DontMoveProgressBar = false;
    bool &DontMoveLine(int16_t line) { return m_linePins.at(size_t(line)); }

    // Elements; touching one builds the window (hidden) when it is not built.
    qor::forms::PictureBox &pic();
    qor::forms::Control &Qorpgb();
    // Lines 0 copyright, 1 company, 2 to 4 License1 to License3, 5 Brand.
    qor::forms::Label &lbl(int16_t index);
    qor::forms::Label &lblVersion();
    qor::forms::Label &lblProductName();

protected:
    void design() override;

private:
    void ArrangeLabels();

    int16_t m_frameWidth = 45;
    std::array<bool, 5> m_linePins{};
};
