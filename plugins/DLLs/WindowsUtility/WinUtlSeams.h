#pragma once
#include <QSizeF>
#include <chrono>
#include <functional>

// What the window helpers take from the machine, replaceable by tests: the screen's size and the
// clock and sleep of the pause.
namespace qor::winutl {

// The primary screen's size in twips (15 twips per pixel). Raises when there is no screen.
using ScreenSizeFn = std::function<QSizeF()>;
void setScreenSize(ScreenSizeFn fn); // an empty function restores the real screen
QSizeF screenSizeTwips();

// A monotonic clock and a sleep; the pause never looks at the time of day.
struct PauseClock {
    std::function<std::chrono::nanoseconds()> now;
    std::function<void(std::chrono::nanoseconds)> sleep;
};
void setPauseClock(PauseClock clock); // empty members restore the steady clock and a real sleep
const PauseClock &pauseClock();

} // namespace qor::winutl
