#pragma once
#include "Ticker.h"

class frmAbout;

namespace jorvex {

// The ticker drawn on the about window: its hidden label's text, the off-screen template picture
// box and the visible strip, all measured in pixels.
class AboutTickerSurface : public TickerSurface {
public:
    explicit AboutTickerSurface(frmAbout &window) : m_window(window) {}
    QString text() override;
    int charWidth(const QString &c) override;
    void draw(const QString &text, bool clearFirst) override;
    void copyToStrip(int32_t offset) override;

private:
    frmAbout &m_window;
};

} // namespace jorvex
