#pragma once
#include <exception>

namespace kestrom {

// Runs a step whose failure is passed over, so that the next step runs. The caller's error state
// (Err) is not touched. True when the step succeeded.
template <class F>
bool passOver(F &&step)
{
    try {
        step();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace kestrom
