/*
 * Routes time reads and sleeps through one replaceable source, at first the system's steady clock.
 * A manual clock installed in its place makes sleeps return at once and move its time on.
 */
#include "runtime/Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace qor::rt {

namespace {
class SteadyClock : public ClockSource {
public:
    int64_t nowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepMs(int64_t ms) override
    {
        // sleep_for may wake early on a signal; wait until the clock says the time is up.
        const int64_t end = nowMs() + ms;
        // If a 100 ms sleep wakes after 40, the next round sleeps the remaining 60.
        for (int64_t left = ms; left > 0; left = end - nowMs())
            std::this_thread::sleep_for(std::chrono::milliseconds(left));
    }
};

SteadyClock &steady()
{
    static SteadyClock clock;
    return clock;
}

ClockSource *&current()
{
    static ClockSource *source = &steady();
    return source;
}
} // namespace

int64_t clockMs() { return current()->nowMs(); }
double clockSeconds() { return double(clockMs()) / 1000.0; }

void sleepMs(int64_t ms)
{
    if (ms > 0)
        current()->sleepMs(ms);
}

ClockSource *setClockSource(ClockSource *source)
{
    // Never null, so it can be handed back later to restore the earlier clock.
    ClockSource *previous = current();
    current() = source ? source : &steady();
    return previous;
}

void ManualClock::sleepMs(int64_t ms)
{
    advance(ms);
    m_slept += std::max<int64_t>(ms, 0);
}

void ManualClock::advance(int64_t ms) { m_now += std::max<int64_t>(ms, 0); }

void ManualClock::set(int64_t ms) { m_now = std::max(m_now, ms); }

// The base is built before the clock is installed. Nested scopes must end in reverse order, or a
// destroyed clock could be reinstalled.
ScopedManualClock::ScopedManualClock(int64_t startMs)
    : ManualClock(startMs), m_previous(setClockSource(this))
{
}

ScopedManualClock::~ScopedManualClock() { setClockSource(m_previous); }

} // namespace qor::rt
