#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace qor::framework {

// A CP mirror record made of 32-bit fields only, addressed by the device's field numbers; zero
// when made. It is stored in a parameter file field by field, without gaps.
template <int N>
struct FieldRecord {
    std::array<int32_t, N> values{};
    int32_t &operator[](int field) { return values[std::size_t(field)]; }
    int32_t operator[](int field) const { return values[std::size_t(field)]; }
    bool operator==(const FieldRecord &) const = default;
};

} // namespace qor::framework
