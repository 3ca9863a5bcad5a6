#pragma once
#include <cstdint>
#include <optional>

// When a progress write forces a repaint of the whole splash window: the first time, and then
// whenever more than one second has passed since the last forced repaint. It reads the program's
// monotonic clock, so midnight and changes of the system time do not stop the repaints.
namespace iskel {

class RepaintRule {
public:
    // True when a forced repaint is due now.
    bool due() const;
    // Records that a forced repaint has just finished (the clock is read anew).
    void done();

private:
    std::optional<int64_t> m_lastMs;
};

} // namespace iskel
