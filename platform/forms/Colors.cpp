/*
 * Translates between OLE colour numbers and Qt colours. A number is either a system colour, looked
 * up in the application's palette, or three bytes of red, green and blue.
 */
#include "forms/Colors.h"

#include <QApplication>
#include <QPalette>

namespace qor::forms {

// The top byte must be exactly 0x80: 0x80000005 is a system colour, 0x00000005 is a very dark red.
// The unsigned cast keeps the mask and the comparison free of the sign.
bool isSystemColor(int32_t ole)
{
    return (uint32_t(ole) & 0xFF000000u) == 0x80000000u;
}

namespace {
QColor systemColor(int index)
{
    // The palette is read anew at each call, so a change of it shows the next time a colour is
    // resolved.
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0: return p.color(QPalette::Button);                        // scroll bar
    case 1: return QColor(0, 128, 128);                              // desktop
    case 2: return p.color(QPalette::Highlight);                     // active caption
    case 3: return p.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 4: return p.color(QPalette::Window);                        // menu bar
    case 5: return p.color(QPalette::Base);                          // window background
    case 6: return p.color(QPalette::Shadow);                        // window frame
    case 7: return p.color(QPalette::WindowText);                    // menu text
    case 8: return p.color(QPalette::Text);                          // window text
    case 9: return p.color(QPalette::HighlightedText);               // caption text
    case 10: case 11: return p.color(QPalette::Mid);                 // borders
    case 12: return p.color(QPalette::Dark);                         // application workspace
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);                       // button face
    case 16: return p.color(QPalette::Dark);                         // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);     // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 19: return p.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: return p.color(QPalette::Light);                        // button highlight
    case 21: return p.color(QPalette::Shadow);                       // 3-D dark shadow
    case 22: return p.color(QPalette::Midlight);                     // 3-D light
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return QColor(0, 0, 0);
    }
}
} // namespace

QColor oleToColor(int32_t ole)
{
    const uint32_t v = uint32_t(ole);
    if (isSystemColor(ole))
        return systemColor(int(v & 0xFFu));
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The top byte is
    // ignored here.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The result is a plain colour without alpha. A system colour that went through oleToColor does
// not come back as its system number.
int32_t colorToOle(const QColor &c)
{
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace qor::forms
