#pragma once
// Seeded operands and operations for holding the software extended type
// against the x87: the benchmark's long run (10^7 operations and more) and
// the test's short one (10^5) draw the same kinds of cases from here.
//
// Each case is one operation on two extended operands, each made from one or
// two doubles or integers the way the curve engine makes them (a double, a
// 32-bit integer, or the unrounded result of an operation on those), so that
// operands with the full 64-bit significand occur as well as exact ones.

#include "curve/SoftExtended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace kurvano::extended_operands {

// The bits of a double and back, for picking doubles by their bits.
inline std::uint64_t BitsOfDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline double DoubleWithBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

enum class Operation : std::uint8_t { Add, Subtract, Multiply, Divide };

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    Operation NextOperation() { return static_cast<Operation>(random_() % 4); }

    // A double of one of the kinds the engine meets, or an arbitrary one.
    double NextDouble() {
        switch (random_() % 8) {
        case 0: // an abscissa or ordinate, or a difference of two
            return static_cast<double>(static_cast<std::int32_t>(random_() % 801) - 400);
        case 1: // a stored basis value, table entry or coefficient: modest size
            return std::ldexp(Fraction(), static_cast<int>(random_() % 40) - 20) * Sign();
        case 2: // a value that ends in the last bits of a double: ties to come
            return DoubleWithBits((random_() & 0x800FFFFFFFFFFFFFu) |
                                  (std::uint64_t{1023 + random_() % 16} << 52) | 1u);
        case 3: // few significant bits: exact products, halfway sums
            return std::ldexp(static_cast<double>(random_() % 4096),
                              static_cast<int>(random_() % 80) - 40) *
                   Sign();
        case 4: // tiny and huge, subnormals included
            return std::ldexp(Fraction(), static_cast<int>(random_() % 2100) - 1080) * Sign();
        default: // any finite double
            for (;;) {
                const double v = DoubleWithBits(random_());
                if (std::isfinite(v))
                    return v;
            }
        }
    }

    // The second operand: often near the first (cancellation, quotients near
    // one), else independent.
    double NextPartner(double first) {
        switch (random_() % 4) {
        case 0: { // a few units in the last place away
            const auto step = static_cast<std::int64_t>(random_() % 9) - 4;
            const double near =
                DoubleWithBits(BitsOfDouble(first) + static_cast<std::uint64_t>(step));
            return std::isfinite(near) ? near : first;
        }
        case 1:
            return -first;
        default:
            return NextDouble();
        }
    }

    bool Coin() { return (random_() & 1u) != 0; }

private:
    double Fraction() { return 1.0 + static_cast<double>(random_() >> 12) * 0x1p-52; }
    double Sign() { return Coin() ? -1.0 : 1.0; }

    std::mt19937_64 random_;
};

template <class T> T Apply(Operation op, T a, T b) {
    switch (op) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        break;
    }
    return a / b;
}

// The x87, where the target has it, whichever back end the engine uses.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KURVANO_X87_OPERANDS 1

// An operand of a case: a double, an integer, or the unrounded result of an
// operation on two doubles, in both types at once.
struct OperandPair {
    long double X87;
    SoftExtended Soft;
};

inline OperandPair NextOperand(OperandSource& source) {
    const double a = source.NextDouble();
    switch (source.NextOperation()) {
    case Operation::Add: // as it is
        return {a, SoftExtended(a)};
    case Operation::Subtract: { // an integer
        const auto i = static_cast<std::int32_t>(std::fmod(a, 2147483647.0));
        return {static_cast<long double>(i), SoftExtended(i)};
    }
    default: { // a result with all 64 bits
        const Operation op = source.Coin() ? Operation::Multiply : Operation::Divide;
        double b = source.NextPartner(a);
        if (b == 0.0)
            b = 3.0;
        return {Apply<long double>(op, a, b), Apply(op, SoftExtended(a), SoftExtended(b))};
    }
    }
}

// Both the 80 bits and the store to double agree.
inline bool SameResult(long double x87, SoftExtended soft) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x87, sizeof x87);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, sizeof significand);
    const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
    if (BitsOfDouble(static_cast<double>(x87)) != BitsOfDouble(static_cast<double>(soft)))
        return false;
    if ((signAndExponent >> 15 != 0) != soft.Negative() || significand != soft.Significand())
        return false;
    return significand == 0 ||
           static_cast<std::int32_t>(signAndExponent & 0x7FFF) - 16383 == soft.Exponent();
}
#else
#define KURVANO_X87_OPERANDS 0
#endif

} // namespace kurvano::extended_operands
