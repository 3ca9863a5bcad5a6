#pragma once
#include <QtGlobal>

// Positions and sizes are held in twips, as single-precision values. The layer draws at 96 dots
// per inch: 15 twips make one pixel.
namespace qor::forms {

inline constexpr float kTwipsPerPixel = 15.0f;

inline int twipsToPixels(float twips) { return qRound(twips / kTwipsPerPixel); }
inline float pixelsToTwips(int pixels) { return float(pixels) * kTwipsPerPixel; }
inline float pixelsToTwips(double pixels) { return float(pixels * kTwipsPerPixel); }

} // namespace qor::forms
