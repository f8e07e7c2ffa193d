#pragma once
// The bits of a double, for exact comparisons that print readably; memcpy
// rather than std::bit_cast, which not every target's library has.

#include <cstdint>
#include <cstring>

namespace kurvano::testing {

inline std::uint64_t BitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline double DoubleFromBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace kurvano::testing
