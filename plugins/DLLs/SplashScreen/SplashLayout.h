#pragma once
#include <array>
#include <cstdint>

// The splash window's layout as plain arithmetic over sizes in twips (single precision), so that
// the window applies it step by step and tests can check the numbers without a window.
namespace iskel {

inline constexpr int kColumnLines = 5;   // copyright, company, License1, License2, License3
inline constexpr float kInset = 135.0f;  // distance of the bar and the column from the frame's edges
inline constexpr float kLineStep = 210.0f;
inline constexpr float kGapStep = 420.0f; // company line to License1: one empty line between

struct Size {
    float width = 0, height = 0;
};

// One line of the column: its place and size, and whether it is pinned.
struct ColumnLine {
    float left = 0, top = 0, width = 0, height = 0;
    bool pinned = false;
};
using Column = std::array<ColumnLine, kColumnLines>;

// The window's outer size: the frame with the same margin on every side as at its left and top.
Size windowSize(float frameLeft, float frameTop, Size frame);

// The unpinned bar's top edge: 135 twips above the frame's bottom edge.
float barTop(float frameHeight, float barHeight);

// The column's width: the widest unpinned line, rounded half to even into 16 bits (overflow
// raises 6). Pinned lines do not count; with every line pinned it is 0.
int16_t columnWidth(const Column &lines);

// Arranges the column in place: unpinned lines share the left edge that ends the widest of them
// 135 twips inside the frame's right edge; License3 stands 135 twips above the bottom edge and
// the lines above follow upwards from whatever line is below them, pinned or not. Pinned lines
// keep their place. Raises 6 before moving anything when the column is wider than 16 bits.
void arrangeColumn(Column &lines, Size frame);

} // namespace iskel
