/*
 * Connects the ticker to the about window's controls: text is printed on the template, then a
 * section as large as the strip is copied across.
 */
#include "AboutTickerSurface.h"
#include "frmAbout.h"

#include <cmath>

using namespace qor::forms;

namespace jorvex {

QString AboutTickerSurface::text() { return m_window.lblCompanyInfo(8).caption(); }

int AboutTickerSurface::charWidth(const QString &c) { return int(std::lround(m_window.picTemplate().textWidth(c))); }

void AboutTickerSurface::draw(const QString &text, bool clearFirst)
{
    PictureBox &tmpl = m_window.picTemplate();
    if (clearFirst)
        tmpl.cls();
    // Printing starts at the current position, so it is set back to the corner first.
    tmpl.setCurrentX(0);
    tmpl.setCurrentY(0);
    tmpl.print(text);
}

void AboutTickerSurface::copyToStrip(int32_t offset)
{
    PictureBox &strip = m_window.picScroll();
    const int w = int(strip.scaleWidth()), h = int(strip.scaleHeight());
    // A larger offset reads further right, which moves the visible text left.
    PictureBox::copyRect(strip.hDC(), 0, 0, w, h, m_window.picTemplate().hDC(), offset, 0, w, h);
}

} // namespace jorvex
