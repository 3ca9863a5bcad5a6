#pragma once
#include <cstdint>

// The program's monotonic clock. Waits and "time since" rules read it instead of the time of day,
// which jumps at midnight and when the system time is set. Tests install a clock they move.
namespace qor::rt {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Milliseconds since an arbitrary fixed start; never goes back.
    virtual int64_t nowMs() = 0;
    // Blocks the calling thread for `ms` milliseconds, processing nothing.
    virtual void sleepMs(int64_t ms) = 0;
};

// The clock in milliseconds and, like the platform's Timer, in seconds.
int64_t clockMs();
double clockSeconds();
// Blocks the calling thread for `ms` milliseconds by the clock; 0 or less returns at once.
void sleepMs(int64_t ms);

// Installs `source` as the clock (not owned; nullptr restores the system's steady clock) and
// returns the one it replaces.
ClockSource *setClockSource(ClockSource *source);

// A clock that moves only when told: by advance(), by set() (never backwards) and by sleeps,
// which return at once after moving it on by their length.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(int64_t startMs = 0) : m_now(startMs) {}
    int64_t nowMs() override { return m_now; }
    void sleepMs(int64_t ms) override;
    void advance(int64_t ms);
    void set(int64_t ms);
    // The sum of the sleeps so far.
    int64_t sleptMs() const { return m_slept; }

private:
    int64_t m_now;
    int64_t m_slept = 0;
};

// A ManualClock installed for the life of the object, the previous clock restored after.
class ScopedManualClock : public ManualClock {
public:
    explicit ScopedManualClock(int64_t startMs = 0);
    ~ScopedManualClock() override;
    ScopedManualClock(const ScopedManualClock &) = delete;
    ScopedManualClock &operator=(const ScopedManualClock &) = delete;

private:
    ClockSource *m_previous;
};

} // namespace qor::rt
