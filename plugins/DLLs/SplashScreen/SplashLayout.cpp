/*
 * Works out the window's size and the places of the bar and the right-hand column by plain
 * arithmetic on the values passed in, touching no control.
 */
#include "SplashLayout.h"

#include "runtime/Numbers.h"

namespace iskel {

// The margin counts on both sides: left 100 and width 5000 give 5200.
Size windowSize(float frameLeft, float frameTop, Size frame)
{
    return {2 * frameLeft + frame.width, 2 * frameTop + frame.height};
}

float barTop(float frameHeight, float barHeight) { return frameHeight - barHeight - kInset; }

// Gives 0 when all lines are pinned.
int16_t columnWidth(const Column &lines)
{
    int16_t w = 0;
    for (const ColumnLine &line : lines) {
        if (!line.pinned && line.width > float(w))
            w = qor::rt::toInt16(line.width);
    }
    return w;
}

void arrangeColumn(Column &lines, Size frame)
{
    const float w = columnWidth(lines);
    for (int i = 0; i < kColumnLines; ++i) {
        ColumnLine &line = lines[size_t(i)];
        if (line.pinned)
            continue;
        line.left = frame.width - w - kInset;
        if (i == kColumnLines - 1)
            line.top = frame.height - line.height - kInset;
    }
    // Upwards, each line from the one below it; the gap between company and License1 is double.
    static constexpr float kStepAbove[kColumnLines - 1] = {kLineStep, kGapStep, kLineStep, kLineStep};
    // A pinned line is skipped, yet its top remains the base for the line above.
    for (int i = kColumnLines - 2; i >= 0; --i) {
        ColumnLine &line = lines[size_t(i)];
        if (!line.pinned)
            line.top = lines[size_t(i) + 1].top - kStepAbove[i];
    }
}

} // namespace iskel
