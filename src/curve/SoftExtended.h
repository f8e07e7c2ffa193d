#pragma once
// An 80-bit extended number in plain C++: a 64-bit significand with an
// explicit leading bit, rounded to nearest with ties to even after every
// addition, subtraction, multiplication and division, exactly as the x87
// rounds at its 64-bit precision. It converts exactly from 32-bit integers
// and from doubles, and rounds to nearest, ties to even, when stored to a
// double (subnormal results included). Every one of these roundings is
// Round's; the faster steps below that take one of their own are held
// against it by the tests, and leave the cases outside their range to it.
//
// Its exponent is a 32-bit integer, far wider than the x87's, so it never
// overflows or underflows where the curve engine uses it (operands that
// come from doubles). Infinities and NaNs are not represented: a non-finite
// double enters as a huge finite value that stores back as an infinity, and a
// division by zero gives such a value too.

#include "curve/WideArithmetic.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace kurvano {

class SoftExtended {
public:
    constexpr SoftExtended() = default;

    explicit SoftExtended(std::int32_t v) {
        const std::uint64_t magnitude =
            v < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(v))
                  : static_cast<std::uint64_t>(v);
        negative_ = v < 0;
        if (magnitude == 0)
            return;
        const int shift = std::countl_zero(magnitude);
        significand_ = magnitude << shift;
        exponent_ = 63 - shift;
    }

    explicit SoftExtended(double v) {
        const std::uint64_t bits = DoubleBits(v);
        negative_ = (bits >> 63) != 0;
        const auto field = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (field != 0) {
            significand_ = (fraction | (std::uint64_t{1} << 52)) << 11;
            exponent_ = field - 1023;
        } else if (fraction != 0) { // subnormal: normalised here
            const int shift = std::countl_zero(fraction);
            significand_ = fraction << shift;
            exponent_ = -1074 + 63 - shift;
        }
    }

    // The store to double: to nearest, ties to even.
    explicit operator double() const;

    // How a fused step takes the rare carry out of its rounding: by a
    // selection, or by a branch that is predicted not taken and so keeps it
    // off the chain of dependent steps. Which is faster depends on the
    // chain (measured: the branch for Neville's entries, the selection for
    // Lagrange's factors); the numbers are the same.
    enum class CarryBy { Selection, Branch };

    // The one rounding of this type, which every operation and every store to
    // double ends in. The value (-1)^negative x significand x 2^(exponent -
    // 127), its significand's bit 127 set (or the whole of it zero), rounded
    // to nearest, ties to even, to its leading `kept` bits: 64 for the type's
    // own operations, 53 for a double, fewer below a double's normal range.
    // A carry out of the kept bits (all ones rounded up) gives 2^63 one place
    // up. With no bit kept (0) the value rounds to zero or to the unit of the
    // place above its leading bit; with fewer than none, to zero. The
    // exponent is not limited here: the type's own is far too wide to
    // overflow, and where a double's range ends is for the store to say.
    // Inlined everywhere, so that a constant `kept` leaves only its own case.
    [[gnu::always_inline]] static SoftExtended
    Round(bool negative, std::int32_t exponent, wide::Wide significand, std::int32_t kept = 64) {
        SoftExtended r;
        r.negative_ = negative;
        if (kept < 0)
            return r;
        const std::uint64_t high = significand.High;
        const std::uint64_t low = significand.Low;
        // Added to the high word, `raise` carries into the last kept bit
        // exactly when the rounding goes up: just under half of that bit's
        // unit, one more when the bit is odd (so that a tie goes up to even)
        // or when anything lies below the half (which is then passed).
        std::uint64_t raise;
        std::uint64_t dropped; // the bits of the high word that fall away
        if (kept >= 64) {
            // Only the low word falls away, its top bit the half: low + 2^63 -
            // 1 + odd passes 2^64 exactly above the half, or on it when odd.
            const std::uint64_t raised = low + ((std::uint64_t{1} << 63) - 1) + (high & 1u);
            raise = static_cast<std::uint64_t>(raised < low);
            dropped = 0;
        } else {
            // The half is the top bit of the dropped ones; the low word below
            // them counts only as zero or not.
            const int places = 64 - kept; // 1 ... 64
            dropped = places == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << places) - 1;
            const std::uint64_t odd = places == 64 ? 0 : (high >> places) & 1u;
            raise = (dropped >> 1) + (static_cast<std::uint64_t>(low != 0) | odd);
        }
        const std::uint64_t sum = high + raise;
        const auto carry = static_cast<std::uint64_t>(sum < high);
        r.significand_ = (sum & ~dropped) | (carry << 63);
        r.exponent_ = exponent + static_cast<std::int32_t>(carry);
        return r;
    }

    // The bits a double keeps of a value whose leading bit is worth
    // 2^exponent: 53 from its smallest normal value, 2^-1022, up; below that
    // those down to its smallest subnormal, 2^-1074 (none at 2^-1075, where
    // only rounding up to 2^-1074 is left; fewer than none further down).
    static constexpr std::int32_t DoubleBitsKept(std::int32_t exponent) {
        return exponent >= -1022 ? 53 : (exponent < -1076 ? -1076 : exponent) + 1075;
    }

    friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
        const wide::Wide p = wide::Multiply(a.significand_, b.significand_);
        // The product of two significands in [2^63, 2^64) lies in [2^126,
        // 2^128): move its leading bit to bit 127 if it is at 126.
        const std::uint64_t shift = ~p.High >> 63; // 1 when bit 127 is clear
        const std::uint64_t high = (p.High << shift) | ((p.Low >> 63) & shift);
        const std::uint64_t low = p.Low << shift;
        return Round(a.negative_ != b.negative_,
                     a.exponent_ + b.exponent_ + 1 - static_cast<std::int32_t>(shift), {high, low});
    }

    friend SoftExtended operator/(SoftExtended a, SoftExtended b) {
        if (b.significand_ == 0)
            return Huge(a.negative_ != b.negative_);
        const Dividend n = DividendOf(a, b);
        return Quotient(a, b, wide::Divide(n.High, n.Low, b.significand_));
    }

    // The value stored to a double and read back, without leaving this type:
    // the same number as SoftExtended(static_cast<double>(x)).
    SoftExtended RoundedToDouble() const {
        // Exponents -1022 ... 1022 keep a double's 53 bits (and rounding up at
        // 1022 cannot pass the largest double), zero included: the one rounding
        // with a constant count, which leaves it a few instructions. The rest
        // the long way.
        if (static_cast<std::uint32_t>(exponent_ + 1022) > 2044u)
            return RoundedToDoubleAtAnyExponent();
        return Round(negative_, exponent_, {significand_, 0}, 53);
    }

    // The same for any exponent: a double's precision at the value's place,
    // and past the largest double the infinity it stores as, which reads back
    // as 2^1024. What RoundedToDouble's shortcut is held against. Out of
    // line: rare, and inlined it would crowd the common case's code.
    [[gnu::noinline]] SoftExtended RoundedToDoubleAtAnyExponent() const {
        if (exponent_ >= 1024 && significand_ != 0) {
            SoftExtended r;
            r.negative_ = negative_;
            r.significand_ = std::uint64_t{1} << 63;
            r.exponent_ = 1024;
            return r;
        }
        return Round(negative_, exponent_, {significand_, 0}, DoubleBitsKept(exponent_));
    }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Sum(a, b, false); }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Sum(a, b, true); }

    // a x u for an integer a, exactly as SoftExtended(a) * u (a beyond 2^53
    // rounded as a double would be): Lagrange's factors.
    static SoftExtended ProductWithInteger(std::int64_t a, SoftExtended u) {
        // Below 2^11 times a value of at most 53 significant bits the product
        // is exact in 64 bits: one 64-bit product and a normalising shift.
        constexpr std::uint64_t belowDouble = (std::uint64_t{1} << 11) - 1;
        const std::uint64_t magnitude =
            a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
        if (magnitude > belowDouble || (u.significand_ & belowDouble) != 0)
            return SoftExtended(static_cast<double>(a)) * u;
        const std::uint64_t product = (u.significand_ >> 11) * magnitude;
        const int shift = std::countl_zero(product) & 63; // 0 for a zero product
        SoftExtended r;
        r.negative_ = u.negative_ ^ static_cast<std::uint32_t>(a < 0);
        r.significand_ = product << shift;
        r.exponent_ = u.exponent_ + 11 - shift;
        return r;
    }

    // a x u - b x v for integers a and b, each product rounded and then the
    // difference, exactly as SoftExtended(a) * u - SoftExtended(b) * v (the
    // integers beyond 2^53 rounded as doubles would be). Neville's scheme
    // has one in every entry.
    static SoftExtended DifferenceOfProducts(std::int64_t a, SoftExtended u, std::int64_t b,
                                             SoftExtended v);

    // The parts, for tests: value = (-1)^negative x significand x 2^(exponent - 63).
    std::uint64_t Significand() const { return significand_; }
    std::int32_t Exponent() const { return exponent_; }
    bool Negative() const { return negative_ != 0; }

private:
    friend class SoftDivisor;

    // The significands' quotient scaled into [2^63, 2^64): a dividend at
    // least the divisor is taken with one bit less.
    struct Dividend {
        std::uint64_t High;
        std::uint64_t Low;
    };
    static Dividend DividendOf(SoftExtended a, SoftExtended b) {
        const auto atLeast = static_cast<std::uint64_t>(a.significand_ >= b.significand_);
        return {a.significand_ >> atLeast, (a.significand_ << 63) & (0 - atLeast)};
    }

    // The exponent of a / b: its significand's quotient lies in [2^63, 2^64)
    // by the dividend's scaling.
    static std::int32_t QuotientExponent(SoftExtended a, SoftExtended b) {
        return a.exponent_ - b.exponent_ - 1 +
               static_cast<std::int32_t>(a.significand_ >= b.significand_);
    }

    // a / b from the quotient and remainder of the significands. The rounding
    // asks of the quotient's bits below only whether they lie above, on or
    // below their half, and the remainder against the rest of the divisor
    // tells it (r > d - r above the half, r = d - r exactly on it): the word
    // below the quotient gets its top bit where r >= d - r and a sticky bit
    // beneath it where the remainder is neither zero nor the half.
    static SoftExtended Quotient(SoftExtended a, SoftExtended b, wide::QuotientRemainder qr) {
        const std::uint64_t rest = b.significand_ - qr.Remainder;
        const std::uint64_t below =
            (static_cast<std::uint64_t>(qr.Remainder >= rest) << 63) |
            static_cast<std::uint64_t>(qr.Remainder != 0 && qr.Remainder != rest);
        return Round(a.negative_ != b.negative_, QuotientExponent(a, b), {qr.Quotient, below});
    }

    // StoredQuotient's rare case: the plain division and the store, each the
    // one rounding. Out of line, so that it does not crowd the common case.
    [[gnu::noinline]] static SoftExtended StoredQuotientInTwoSteps(SoftExtended a, SoftExtended b) {
        return (a / b).RoundedToDoubleAtAnyExponent();
    }

    // Quotient(a, b, qr).RoundedToDouble() with both roundings in one step:
    // to the 64-bit significand, then to a double's 53 bits. Exponents that
    // could leave a double's normal range (a carry out of the first rounding
    // moves the exponent one up) take the two steps, each the one rounding.
    template <CarryBy carryBy>
    static SoftExtended StoredQuotient(SoftExtended a, SoftExtended b, wide::QuotientRemainder qr) {
        const std::int32_t exponent = QuotientExponent(a, b);
        // The first rounding as Quotient's: up where r > d - r, or r = d - r
        // with an odd quotient.
        const std::uint64_t first =
            qr.Quotient + RoundsUp(qr.Remainder, b.significand_ - qr.Remainder, qr.Quotient & 1u);
        // The eleven bits below a double's rounded by one addition: just
        // under half of their unit, one more for an odd last bit kept, carries
        // into that bit exactly when to nearest, ties to even, rounds up.
        constexpr std::uint64_t rest = (std::uint64_t{1} << 11) - 1;
        const std::uint64_t raised = first + (rest >> 1) + ((first >> 11) & 1u);
        SoftExtended r;
        r.negative_ = a.negative_ ^ b.negative_;
        r.significand_ = raised & ~rest;
        r.exponent_ = exponent;
        // A carry out of either rounding (all ones rounded up) leaves no bits
        // kept: 2^63, one place up; a zero quotient has none to begin with.
        if constexpr (carryBy == CarryBy::Branch) {
            if (r.significand_ == 0 && qr.Quotient != 0) [[unlikely]] {
                r.significand_ = std::uint64_t{1} << 63;
                ++r.exponent_;
            }
        } else {
            const auto carry = static_cast<std::uint64_t>((first < qr.Quotient) | (raised < first));
            r.significand_ |= carry << 63;
            r.exponent_ += static_cast<std::int32_t>(carry);
        }
        // Asked last, once the common case's number is made: asked first, the
        // compiler laid the common case out behind the test, and Lagrange's
        // chain of factors measured 15% slower.
        if (static_cast<std::uint32_t>(exponent + 1022) > 2043u) [[unlikely]]
            return StoredQuotientInTwoSteps(a, b);
        return r;
    }

    // 1 where rounding to nearest, ties to even, goes up: `rest` is what falls
    // away, `half` the halfway value, `odd` the last bit kept (0 or 1; rest +
    // odd must not pass 2^64, which a remainder below its divisor cannot).
    // One comparison: above the half, or on it when odd. Without branches:
    // they would be mispredicted half the time.
    static std::uint64_t RoundsUp(std::uint64_t rest, std::uint64_t half, std::uint64_t odd) {
        return static_cast<std::uint64_t>(rest + odd > half);
    }

    static std::uint64_t DoubleBits(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }

    static SoftExtended Huge(bool negative) {
        SoftExtended r;
        r.negative_ = negative;
        r.significand_ = std::uint64_t{1} << 63;
        r.exponent_ = 1 << 20;
        return r;
    }

    static SoftExtended Sum(SoftExtended a, SoftExtended b, bool subtract);
    // Out of line: rare, and it would crowd the common case's code.
    [[gnu::noinline]] static SoftExtended
    PlainDifferenceOfProducts(std::int64_t a, SoftExtended u, std::int64_t b, SoftExtended v) {
        return SoftExtended(static_cast<double>(a)) * u - SoftExtended(static_cast<double>(b)) * v;
    }

    std::uint64_t significand_ = 0; // 0 for zero, else its bit 63 is set
    std::int32_t exponent_ = 0;
    // 0 or 1; a full word, so that a value is two words that copy as such.
    std::uint32_t negative_ = 0;
};

// A divisor prepared for many divisions: its reciprocal, formed once, turns
// each division's 128-bit quotient into products. The quotients are those
// of operator/, bit for bit.
class SoftDivisor {
public:
    SoftDivisor() = default; // zero: every quotient a huge value
    explicit SoftDivisor(SoftExtended d)
        : value_(d), reciprocal_(d.significand_ != 0 ? wide::Reciprocal(d.significand_) : 0) {}

    friend SoftExtended operator/(SoftExtended a, const SoftDivisor& d) { return d.Divide(a); }

    // (a / d).RoundedToDouble(), the quotient stored to double and kept
    // unpacked, in fewer steps.
    template <SoftExtended::CarryBy carryBy = SoftExtended::CarryBy::Selection>
    SoftExtended StoredQuotient(SoftExtended a) const {
        const SoftExtended& b = value_;
        if (b.significand_ == 0)
            return SoftExtended::Huge(a.negative_ != b.negative_).RoundedToDouble();
        const SoftExtended::Dividend n = SoftExtended::DividendOf(a, b);
        return SoftExtended::StoredQuotient<carryBy>(
            a, b, wide::DivideByReciprocal(n.High, n.Low, b.significand_, reciprocal_));
    }

private:
    SoftExtended Divide(SoftExtended a) const {
        const SoftExtended& b = value_;
        if (b.significand_ == 0)
            return SoftExtended::Huge(a.negative_ != b.negative_);
        const SoftExtended::Dividend n = SoftExtended::DividendOf(a, b);
        return SoftExtended::Quotient(
            a, b, wide::DivideByReciprocal(n.High, n.Low, b.significand_, reciprocal_));
    }

    SoftExtended value_;
    std::uint64_t reciprocal_ = 0;
};

inline SoftExtended SoftExtended::Sum(SoftExtended a, SoftExtended b, bool subtract) {
    b.negative_ = b.negative_ != subtract;
    // a becomes the operand of the larger magnitude.
    const bool bLarger =
        a.significand_ == 0 ||
        (b.significand_ != 0 && (b.exponent_ > a.exponent_ ||
                                 (b.exponent_ == a.exponent_ && b.significand_ > a.significand_)));
    if (bLarger) {
        const SoftExtended t = a;
        a = b;
        b = t;
    }
    if (b.significand_ == 0) {
        // x + 0 is x; of two zeros the sum is negative only if both are.
        if (a.significand_ == 0)
            a.negative_ = a.negative_ && b.negative_;
        return a;
    }
    // b's significand aligned to a's, in 128 bits: a's 64 bits and 64 below.
    // Bits shifted out past the 128 are kept as one sticky bit at the bottom,
    // which is all the rounding needs of them.
    const auto distance = static_cast<std::uint32_t>(a.exponent_ - b.exponent_);
    std::uint64_t bHigh = 0;
    std::uint64_t bLow = 0;
    if (distance == 0) {
        bHigh = b.significand_;
    } else if (distance < 64) {
        bHigh = b.significand_ >> distance;
        bLow = b.significand_ << (64 - distance);
    } else if (distance < 128) {
        bLow = b.significand_ >> (distance - 64);
        bLow |= (distance > 64 && (b.significand_ << (128 - distance)) != 0) ? 1u : 0u;
    } else {
        bLow = 1u;
    }
    std::uint64_t high = a.significand_;
    std::uint64_t low = 0;
    std::int32_t exponent = a.exponent_;
    if (a.negative_ == b.negative_) {
        low = bLow;
        high += bHigh;
        const bool carry = high < bHigh;
        if (carry) { // one bit more: shift right, keeping the lost bit as sticky
            low = (low >> 1) | (low & 1u) | (high << 63);
            high = (high >> 1) | (std::uint64_t{1} << 63);
            ++exponent;
        }
    } else {
        const bool borrow = bLow != 0;
        low = 0 - bLow;
        high = high - bHigh - (borrow ? 1u : 0u);
        if (high == 0 && low == 0)
            return SoftExtended{}; // exact cancellation gives +0
        // Cancellation of leading bits: the result moves left. It is exact
        // whenever it moves by more than one place (the operands were then
        // within one place of each other and nothing was shifted out).
        const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
        if (shift >= 64) {
            high = low << (shift - 64);
            low = 0;
        } else if (shift > 0) {
            high = (high << shift) | (low >> (64 - shift));
            low <<= shift;
        }
        exponent -= shift;
    }
    return Round(a.negative_, exponent, {high, low});
}

inline SoftExtended SoftExtended::DifferenceOfProducts(std::int64_t a, SoftExtended u,
                                                       std::int64_t b, SoftExtended v) {
#if defined(__SIZEOF_INT128__)
    // With integers below 2^10 and values of at most 53 significant bits
    // (anything stored to a double), both products are exact signed 64-bit
    // integers times powers of two, and so is their difference in 128 bits
    // while the powers lie within 63 places of each other: then the one
    // rounding that remains is the difference's, and that is the only one
    // taken here. A zero difference (whose sign depends on the products'
    // signs of zero) and every other case take the plain operations.
    using U128 = wide::native::Unsigned128;
    constexpr std::uint64_t belowDouble = (std::uint64_t{1} << 11) - 1;
    const std::uint64_t magnitudes =
        (a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a)) |
        (b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b));
    const std::int32_t distance = u.exponent_ - v.exponent_;
    if (magnitudes < 1024u && ((u.significand_ | v.significand_) & belowDouble) == 0 &&
        distance >= -63 && distance <= 63) {
        const auto uInteger = static_cast<std::int64_t>(u.significand_ >> 11);
        const auto vInteger = static_cast<std::int64_t>(v.significand_ >> 11);
        const std::int64_t p = a * (u.negative_ != 0 ? -uInteger : uInteger);
        const std::int64_t q = b * (v.negative_ != 0 ? -vInteger : vInteger);
        // a u - b v = big x 2^shift + small, big the product of the larger
        // exponent (negated if it is b's), small the other one.
        const bool uLarger = distance >= 0;
        const std::int64_t big = uLarger ? p : -q;
        const std::int64_t small = uLarger ? -q : p;
        const unsigned shift = static_cast<unsigned>(uLarger ? distance : -distance);
        // big << shift in two words (shift below 64), then small added.
        const auto bigLow = static_cast<std::uint64_t>(big) << shift;
        const auto bigHigh = static_cast<std::uint64_t>((big >> 1) >> (63 - shift));
        const std::uint64_t sumLow = bigLow + static_cast<std::uint64_t>(small);
        const std::uint64_t sumHigh = bigHigh + static_cast<std::uint64_t>(small >> 63) +
                                      static_cast<std::uint64_t>(sumLow < bigLow);
        const U128 difference = (static_cast<U128>(sumHigh) << 64) | sumLow;
        const bool negative = (sumHigh >> 63) != 0;
        const U128 magnitude = negative ? 0 - difference : difference;
        if (magnitude != 0) {
            // Normalised in 64-bit words, by selections: whether the upper
            // word is empty varies with the exponents and would mispredict.
            const auto high = static_cast<std::uint64_t>(magnitude >> 64);
            const auto low = static_cast<std::uint64_t>(magnitude);
            const bool wordUp = high == 0;
            const std::uint64_t top = wordUp ? low : high; // not zero
            const std::uint64_t below = wordUp ? 0 : low;
            const int zeros = __builtin_clzll(top); // 0 ... 63, top being non-zero
            const std::uint64_t normalisedHigh = (top << zeros) | ((below >> 1) >> (63 - zeros));
            const std::uint64_t normalisedLow = below << zeros;
            // The integers count units of 2^(exponent - 52) of the smaller
            // exponent; the leading bit stands 127 - zeros places above that.
            const std::int32_t unit = (uLarger ? v.exponent_ : u.exponent_) - 52;
            return Round(negative, unit + 127 - zeros - (wordUp ? 64 : 0),
                         {normalisedHigh, normalisedLow});
        }
    }
#endif
    return PlainDifferenceOfProducts(a, u, b, v);
}

inline SoftExtended::operator double() const {
    // Rounded on a double's grid first (an infinity as 2^1024); what is left
    // is packing the bits.
    const SoftExtended r = RoundedToDouble();
    // A zero of either sign stays the sign bit alone: a zero rounds to one,
    // and so does anything below half the smallest subnormal.
    std::uint64_t bits = static_cast<std::uint64_t>(negative_) << 63;
    if (r.significand_ != 0) {
        if (r.exponent_ >= 1024) {
            bits |= std::uint64_t{0x7FF} << 52;
        } else if (r.exponent_ >= -1022) {
            // The leading bit is implied; the biased exponent takes its place.
            bits |= (static_cast<std::uint64_t>(r.exponent_ + 1023) << 52) |
                    ((r.significand_ >> 11) & ((std::uint64_t{1} << 52) - 1));
        } else {
            // A subnormal counts units of 2^-1074: exponents -1074 ... -1023
            // shift the significand right by 63 ... 12 places.
            bits |= r.significand_ >> (-1011 - r.exponent_);
        }
    }
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace kurvano
