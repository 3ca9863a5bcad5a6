#pragma once
#include <cstdint>

namespace qor {

// An automation Boolean: a 16-bit value, true = -1, false = 0. Kept as its own type so that the
// places where "only -1 counts as true" can say so, while ordinary tests take any non-zero value.
struct VbBool {
    int16_t value = 0;

    constexpr VbBool() = default;
    constexpr explicit VbBool(int16_t raw) : value(raw) {}
    static constexpr VbBool fromBool(bool b) { return VbBool(b ? int16_t(-1) : int16_t(0)); }

    constexpr bool isTrue() const { return value != 0; }
    constexpr bool isMinusOne() const { return value == -1; }
    constexpr explicit operator bool() const { return isTrue(); }
    constexpr bool operator==(const VbBool &) const = default;
};

inline constexpr VbBool VbTrue{int16_t(-1)};
inline constexpr VbBool VbFalse{int16_t(0)};

} // namespace qor
