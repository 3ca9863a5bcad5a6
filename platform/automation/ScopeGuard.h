#pragma once
#include <utility>

namespace qor {

// Runs an action when the scope is left, on every path (return, leave, error). Used for state a
// procedure changes for the duration of some work: a disabled dialog, the hourglass pointer, a
// value format, a mode property.
template <class F>
class ScopeGuard {
public:
    explicit ScopeGuard(F f) : m_f(std::move(f)) {}
    ScopeGuard(const ScopeGuard &) = delete;
    ScopeGuard &operator=(const ScopeGuard &) = delete;
    ~ScopeGuard()
    {
        if (m_active) {
            try {
                m_f();
            } catch (...) {
                // A restore that fails must not replace the error that is unwinding.
            }
        }
    }
    void dismiss() { m_active = false; }

private:
    F m_f;
    bool m_active = true;
};

} // namespace qor
