#pragma once
#include <QColor>
#include <cstdint>

// OLE colours: 0x00BBGGRR for a colour of its own, 0x800000nn for the system colour nn (window
// text, button face, ...), resolved through the application's palette when the colour is used.
namespace qor::forms {

namespace SysColor {
inline constexpr int32_t Desktop = int32_t(0x80000001);
inline constexpr int32_t Window = int32_t(0x80000005);
inline constexpr int32_t WindowText = int32_t(0x80000008);
inline constexpr int32_t ButtonFace = int32_t(0x8000000F);
inline constexpr int32_t ButtonShadow = int32_t(0x80000010);
inline constexpr int32_t ButtonText = int32_t(0x80000012);
} // namespace SysColor

inline constexpr int32_t rgb(int r, int g, int b) { return int32_t(r | (g << 8) | (b << 16)); }

bool isSystemColor(int32_t ole);
// The colour an OLE colour stands for; an unknown system colour number resolves to black.
QColor oleToColor(int32_t ole);
// The OLE form of a plain colour.
int32_t colorToOle(const QColor &c);

} // namespace qor::forms
