#pragma once
// 64 x 64 -> 128-bit products and 128 / 64-bit quotients for the software
// extended type: the compiler's unsigned 128-bit integer where it has one,
// 64-bit halves otherwise. Both forms are always compiled so that a test can
// hold the portable one against the native one.

#include <cstdint>

namespace kurvano::wide {

// A 128-bit unsigned value in two halves.
struct Wide {
    std::uint64_t High;
    std::uint64_t Low;
};

// The quotient and remainder of a division whose quotient fits 64 bits.
struct QuotientRemainder {
    std::uint64_t Quotient;
    std::uint64_t Remainder;
};

namespace portable {

inline Wide Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column cannot overflow: each term is below 2^32.
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// (high:low) / d for high < d, one quotient bit at a time.
inline QuotientRemainder Divide(std::uint64_t high, std::uint64_t low, std::uint64_t d) {
    std::uint64_t r = high;
    std::uint64_t q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        // r < d here; 2r + next bit may need 65 bits, kept in the carry.
        const bool carry = (r >> 63) != 0;
        r = (r << 1) | ((low >> bit) & 1u);
        q <<= 1;
        if (carry || r >= d) {
            r -= d;
            q |= 1u;
        }
    }
    return {q, r};
}

} // namespace portable

#if defined(__SIZEOF_INT128__)
namespace native {

__extension__ using Unsigned128 = unsigned __int128;

inline Wide Multiply(std::uint64_t a, std::uint64_t b) {
    const Unsigned128 p = static_cast<Unsigned128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

inline QuotientRemainder Divide(std::uint64_t high, std::uint64_t low, std::uint64_t d) {
    const Unsigned128 n = (static_cast<Unsigned128>(high) << 64) | low;
    const auto q = static_cast<std::uint64_t>(n / d);
    return {q, low - q * d};
}

} // namespace native
using native::Divide;
using native::Multiply;
#else
using portable::Divide;
using portable::Multiply;
#endif

// The reciprocal of a divisor d with its bit 63 set, for dividing by d many
// times with a product in place of a division: floor((2^128 - 1) / d) - 2^64.
inline std::uint64_t Reciprocal(std::uint64_t d) {
    return Divide(~d, ~std::uint64_t{0}, d).Quotient;
}

// (high:low) / d for high < d, by the reciprocal of d: one estimate from a
// product and at most two corrections (division by an invariant integer).
inline QuotientRemainder DivideByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                            std::uint64_t reciprocal) {
    const Wide p = Multiply(high, reciprocal);
    // (high + 1 : low) added to the product.
    std::uint64_t qLow = p.Low + low;
    std::uint64_t q = p.High + high + 1 + (qLow < low ? 1u : 0u);
    std::uint64_t r = low - q * d;
    // The estimate is one too large about half the time: corrected by a
    // mask, not a branch that would be mispredicted as often.
    const std::uint64_t over = 0 - static_cast<std::uint64_t>(r > qLow);
    q += over;
    r += over & d;
    if (r >= d) { // rare
        ++q;
        r -= d;
    }
    return {q, r};
}

} // namespace kurvano::wide
