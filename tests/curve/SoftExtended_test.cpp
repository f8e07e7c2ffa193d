// The software extended type: hand-worked roundings that hold on every
// target, its one rounding against a rounding done bit by bit, each shortcut
// against the plain operations and the one rounding, and a seeded comparison
// with the x87 where the target has one.
#include "DoubleBits.h"
#include "bench/ExtendedOperands.h"
#include "curve/SoftExtended.h"
#include "curve/WideArithmetic.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace kurvano {
namespace {

using testing::BitsOf;
using E = SoftExtended;
namespace operands = extended_operands;

// One expected result, checked as the parts inside the type and again after the store, since these
// are two separate roundings. A nonzero significand has its top bit set, so 3 is
// 0xC000000000000000 with exponent 1. The sign has no field of its own and is checked through the
// stored double.
struct RoundingCase {
    const char* what;
    E value;
    std::uint64_t significand; // 0 for a zero
    std::int32_t exponent;     // value = significand x 2^(exponent - 63); unchecked for zero
    double stored;             // the store to double
};

// The top bit alone: the significand of every power of two, with the exponent telling them apart.
constexpr std::uint64_t One = std::uint64_t{1} << 63;
// Its significand is One + 1, an odd number, so a tie on top of it must go up, where a tie on top
// of 1.0 goes down.
const E OnePlusUlp = E(1.0) + E(0x1p-63); // 1 + 2^-63, exact, not a double

// The same number in every part, the sign of a zero included.
::testing::AssertionResult SameValue(E actual, E expected) {
    // Comparing the parts is enough because a nonzero number has only one form, with the
    // significand's top bit set. The exponent of a zero says nothing and is passed over.
    if (actual.Significand() == expected.Significand() &&
        actual.Negative() == expected.Negative() &&
        (actual.Significand() == 0 || actual.Exponent() == expected.Exponent()))
        return ::testing::AssertionSuccess();
    // The exponent is printed as held, without the -63 of the scale: 1.0 shows as
    // 9223372036854775808 x 2^0.
    return ::testing::AssertionFailure()
           << static_cast<double>(actual) << " (" << actual.Significand() << " x 2^"
           << actual.Exponent() << ") instead of " << static_cast<double>(expected) << " ("
           << expected.Significand() << " x 2^" << expected.Exponent() << ")";
}

TEST(SoftExtended, RoundsEveryOperationToNearestWithTiesToEven) {
    const double inf = std::numeric_limits<double>::infinity();
    const RoundingCase cases[] = {
        {"1 + 2^-64: a tie, down to even", E(1.0) + E(0x1p-64), One, 0, 1.0},
        {"(1 + 2^-63) + 2^-64: a tie, up to even", OnePlusUlp + E(0x1p-64), One + 2, 0, 1.0},
        {"(1 + 2^-63) + 2^-64 x 1.5: above the half", OnePlusUlp + E(0x1.8p-64), One + 2, 0, 1.0},
        {"1 + 2^-64 x 0.75: below the half", E(1.0) + E(0x1.8p-65), One, 0, 1.0},
        {"1 + 2^-200: far below", E(1.0) + E(0x1p-200), One, 0, 1.0},
        {"1 - 2^-200: far below, borrowing", E(1.0) - E(0x1p-200), One, 0, 1.0},
        {"1 - 2^-65 x 1.5: above the half, borrowing", E(1.0) - E(0x1.8p-65), ~std::uint64_t{0}, -1,
         1.0},
        {"(1 + 2^-63) - 1: cancellation, exact", OnePlusUlp - E(1.0), One, -63, 0x1p-63},
        {"1 - (1 - 2^-53): cancellation to one bit", E(1.0) - E(1.0 - 0x1p-53), One, -53, 0x1p-53},
        {"2^63 + 2^63: carry into a new place", E(0x1p63) + E(0x1p63), One, 64, 0x1p64},
        {"(2^32 + 1)(2^32 + 3): a tie, up to even", E(0x1p32 + 1) * E(0x1p32 + 3),
         One + (std::uint64_t{1} << 33) + 2, 64, 0x1p64 + 0x1p34},
        {"(2^32 + 1)^2: a tie, down to even", E(0x1p32 + 1) * E(0x1p32 + 1),
         One + (std::uint64_t{1} << 32), 64, 0x1p64 + 0x1p33},
        {"1 / 3: up", E(1) / E(3), 0xAAAAAAAAAAAAAAABu, -2, 1.0 / 3.0},
        {"2 / 3: up", E(2) / E(3), 0xAAAAAAAAAAAAAAABu, -1, 2.0 / 3.0},
        {"-400 / 7: down", E(-400) / E(7), 0xE492492492492492u, 5, -400.0 / 7.0},
        {"store: 1 + 2^-53 ties down to 1", E(1.0) + E(0x1p-53), One + (1u << 10), 0, 1.0},
        {"store: 1 + 3 x 2^-53 ties up", E(1.0) + E(0x1.8p-52), One + (3u << 10), 0, 1.0 + 0x1p-51},
        {"store: just above the half", (E(1.0) + E(0x1p-53)) + E(0x1p-63), One + (1u << 10) + 1, 0,
         1.0 + 0x1p-52},
        {"store: 2^-1075 ties to zero", E(0x1p-1074) * E(0.5), One, -1075, 0.0},
        {"store: 1.5 x 2^-1075 up to the smallest", E(0x1p-1074) * E(0.75), One | (One >> 1), -1075,
         0x1p-1074},
        {"store: 3 x 2^-1075 ties up to two units", E(0x1p-1074) * E(1.5), One | (One >> 1), -1074,
         0x1p-1073},
        {"store: a subnormal that carries to the smallest normal",
         E(0x1p-1022) - E(0x1p-1074) * E(0.25), ~std::uint64_t{0} << 10, -1023, 0x1p-1022},
        {"store: past the largest double", E(0x1p1023) * E(2.0), One, 1024, inf},
        {"store: the largest double's half ulp above ties up to infinity",
         E(0x1.fffffffffffffp1023) + E(0x1p970), ~std::uint64_t{0} << 10, 1023, inf},
        {"-0 + -0 is -0", E(-0.0) + E(-0.0), 0, 0, -0.0},
        {"-0 + 0 is +0", E(-0.0) + E(0.0), 0, 0, 0.0},
        {"5 - 5 is +0", E(5) - E(5), 0, 0, 0.0},
        {"-5 x 0 is -0", E(-5) * E(0.0), 0, 0, -0.0},
        {"0 / -5 is -0", E(0.0) / E(-5), 0, 0, -0.0},
        {"-0 - 0 is -0", E(-0.0) - E(0.0), 0, 0, -0.0},
        {"x - 0 is x", E(-7.25) - E(0.0), One | (One >> 1) | (One >> 2) | (One >> 4), 2, -7.25},
        {"the smallest 32-bit integer", E(std::numeric_limits<std::int32_t>::min()), One, 31,
         -0x1p31},
        {"a subnormal double enters exactly", E(0x1.8p-1070), One | (One >> 1), -1070, 0x1.8p-1070},
        {"0 x a huge value is a zero far up, and stores as 0", E(0.0) * (E(1) / E(0.0)), 0, 0, 0.0},
        {"-0 x a tiny value stores as -0", E(-0.0) * E(0x1p-1074), 0, 0, -0.0},
    };
    for (const RoundingCase& c : cases) {
        EXPECT_EQ(c.value.Significand(), c.significand) << c.what;
        if (c.significand != 0) {
            EXPECT_EQ(c.value.Exponent(), c.exponent) << c.what;
        }
        EXPECT_EQ(BitsOf(static_cast<double>(c.value)), BitsOf(c.stored))
            << c.what << ": " << static_cast<double>(c.value) << " instead of " << c.stored;
    }
}

// A value from its parts, exactly: the one rounding keeps all 64 bits of a
// significand with nothing below it.
E Make(bool negative, std::int32_t exponent, std::uint64_t significand) {
    return E::Round(negative, exponent, {significand, 0});
}

// Rounding to nearest, ties to even, done the slow way for the one rounding
// to be held against: the kept bits gathered one at a time as an integer,
// then the first bit that falls away and whether any below it is set.
struct Rounding {
    std::uint64_t significand;
    std::int32_t exponent;
};
Rounding RoundBitByBit(std::int32_t exponent, wide::Wide s, std::int32_t kept) {
    const auto bit = [&s](int i) -> std::uint64_t {
        return i >= 64 ? (s.High >> (i - 64)) & 1u : (s.Low >> i) & 1u;
    };
    if (kept < 0)
        return {0, exponent};
    std::uint64_t integer = 0;
    for (int i = 127; i > 127 - kept; --i)
        integer = (integer << 1) | bit(i);
    const int halfAt = 127 - kept;
    bool below = false;
    for (int i = 0; i < halfAt; ++i)
        below = below || bit(i) != 0;
    const bool up = bit(halfAt) != 0 && (below || (integer & 1u) != 0);
    const std::uint64_t allKept = kept == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << kept) - 1;
    if (up && integer == allKept) // all ones rounded up: one place more
        return {One, exponent + 1};
    const std::uint64_t rounded = integer + (up ? 1u : 0u);
    return {kept == 0 ? 0 : rounded << (64 - kept), exponent};
}

TEST(SoftExtended, TheOneRoundingEqualsARoundingBitByBit) {
    struct Case {
        const char* what;
        std::uint64_t high, low;
        std::int32_t kept;
    };
    constexpr std::uint64_t All = ~std::uint64_t{0};
    std::vector<Case> cases = {
        {"64: a tie to even, down", One, One, 64},
        {"64: a tie to even, up", One + 1, One, 64},
        {"64: just above the half", One, One + 1, 64},
        {"64: just below the half", One + 1, One - 1, 64},
        {"64: all ones rounded up", All, One, 64},
        {"64: all ones with nothing below", All, 0, 64},
        {"53: a tie in the high word, down", One | (1u << 10), 0, 53},
        {"53: a tie in the high word, up", One | (3u << 10), 0, 53},
        {"53: the half and one bit far below it", One | (1u << 10), 1, 53},
        {"53: just under the half, all ones below", One | ((1u << 10) - 1), All, 53},
        {"53: all ones rounded up", All, 0, 53},
        {"63: the half is the high word's last bit", One | 1u, 0, 63},
        {"63: the half and a bit in the low word", One | 1u, One, 63},
        {"63: an odd tie", One | 3u, 0, 63},
        {"1: 1.5 ties up to 2, one place up", One | (One >> 1), 0, 1},
        {"1: 1.25 down", One | (One >> 2), 0, 1},
        {"0: exactly the half ties to zero", One, 0, 0},
        {"0: above the half by the low word", One, 1, 0},
        {"0: all ones up to one unit", All, All, 0},
        {"-1: nothing kept, nothing rounds up", All, All, -1},
        {"a zero at 64", 0, 0, 64},
        {"a zero at 53", 0, 0, 53},
        {"a zero at 0", 0, 0, 0},
    };
    // Then random significands, with the bits that fall away often made a
    // tie, all ones or all zeros, at every count.
    std::mt19937_64 random(1729);
    for (int k = 0; k < 200000; ++k) {
        const auto kept = static_cast<std::int32_t>(random() % 67) - 2; // -2 ... 64
        std::uint64_t high = random() | One;
        std::uint64_t low = random();
        const int places = kept < 0 ? 64 : 64 - kept; // of the high word
        const std::uint64_t dropped =
            places == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << places) - 1;
        switch (random() % 6) {
        case 0: // a tie: the half alone
            if (places == 0) {
                low = One;
            } else {
                high = (high & ~dropped) | ((dropped >> 1) + 1);
                low = 0;
            }
            high |= One;
            break;
        case 1: // all ones: a carry out when it rounds up
            high |= dropped;
            low = All;
            break;
        case 2: // nothing in the low word
            low = 0;
            break;
        default:
            break;
        }
        cases.push_back({"random", high, low, kept});
    }
    for (const Case& c : cases) {
        const std::int32_t exponent = 17;
        const Rounding expected = RoundBitByBit(exponent, {c.high, c.low}, c.kept);
        for (const bool negative : {false, true}) {
            const E actual = E::Round(negative, exponent, {c.high, c.low}, c.kept);
            ASSERT_EQ(actual.Significand(), expected.significand)
                << c.what << ": " << c.high << ":" << c.low << " to " << c.kept << " bits";
            if (expected.significand != 0) {
                ASSERT_EQ(actual.Exponent(), expected.exponent)
                    << c.what << ": " << c.high << ":" << c.low << " to " << c.kept << " bits";
            }
            ASSERT_EQ(actual.Negative(), negative) << c.what;
        }
    }
}

TEST(SoftExtended, QuotientsRoundAsTheirFullQuotientWould) {
    // The remainder stands in for the quotient's bits below the kept ones;
    // here those bits are worked out by a second division, and the sticky bit
    // from its remainder, and rounded as any wide significand.
    struct Case {
        const char* what;
        E a, b;
    };
    const E allOnes = E(1.0) - E(0x1p-64);
    std::vector<Case> cases = {
        {"an exact quotient", E(6), E(3)},
        {"a dividend equal to the divisor", E(1) / E(3), E(1) / E(3)},
        {"1 / 3", E(1), E(3)},
        {"a dividend below the divisor", E(2), E(3)},
        {"all ones by all ones", allOnes, allOnes},
        {"all ones by just above one", allOnes, E(1.0) + E(0x1p-63)},
        {"all ones by just below two", allOnes, E(2.0) - E(0x1p-52)},
        {"one by all ones", E(1.0), allOnes},
        {"a zero dividend", E(0.0), E(-7)},
    };
    operands::OperandSource source(2718);
    for (int k = 0; k < 100000; ++k) {
        const double a = source.NextDouble();
        double b = source.NextPartner(a);
        if (b == 0.0)
            b = 5.0;
        cases.push_back({"random", E(a) * E(source.NextDouble()), E(b) / E(source.NextDouble())});
    }
    for (const Case& c : cases) {
        if (c.b.Significand() == 0)
            continue; // a division by zero: no quotient to round
        // The significands' quotient scaled into [2^63, 2^64).
        const bool atLeast = c.a.Significand() >= c.b.Significand();
        const std::uint64_t high = atLeast ? c.a.Significand() >> 1 : c.a.Significand();
        const std::uint64_t low = atLeast ? c.a.Significand() << 63 : 0;
        const std::uint64_t d = c.b.Significand();
        const wide::QuotientRemainder first = wide::portable::Divide(high, low, d);
        const wide::QuotientRemainder second = wide::portable::Divide(first.Remainder, 0, d);
        const E expected = E::Round(
            c.a.Negative() != c.b.Negative(), c.a.Exponent() - c.b.Exponent() - (atLeast ? 0 : 1),
            {first.Quotient, second.Quotient | static_cast<std::uint64_t>(second.Remainder != 0)});
        ASSERT_TRUE(SameValue(c.a / c.b, expected)) << c.what;
        ASSERT_TRUE(SameValue(c.a / SoftDivisor(c.b), expected)) << c.what;
    }
}

// Only the stored double is fixed here, not how the type holds such a quotient inside. The sign
// comes from the dividend, as the divisor is +0.
TEST(SoftExtended, DivisionByZeroStoresAsAnInfinity) {
    EXPECT_EQ(static_cast<double>(E(3) / E(0.0)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(static_cast<double>(E(-3) / E(0.0)), -std::numeric_limits<double>::infinity());
}

TEST(SoftExtended, PreparedDivisorsAndStoresKeptUnpackedGiveTheSameValues) {
    // The sampler's two shortcuts against the plain operations: a division by
    // a divisor with its reciprocal, and a store to double that stays in
    // this type. Operands of every size, quotients up and down, and values
    // beyond a double's range both ways.
    operands::OperandSource source(99);
    for (int k = 0; k < 20000; ++k) {
        const double a = source.NextDouble();
        double b = source.NextPartner(a);
        if (b == 0.0)
            b = -3.0;
        const E x = E(a) * E(source.NextDouble()); // the full 64 bits as a rule
        const E byReciprocal = x / SoftDivisor(E(b));
        const E plain = x / E(b);
        ASSERT_EQ(byReciprocal.Significand(), plain.Significand()) << a << " / " << b;
        ASSERT_EQ(byReciprocal.Exponent(), plain.Exponent()) << a << " / " << b;
        ASSERT_EQ(byReciprocal.Negative(), plain.Negative()) << a << " / " << b;

        const SoftDivisor divisor{E(b)};
        // Besides the random ones: zeros, and 64 ones, whose quotients by
        // small divisors carry out of the rounding.
        const E allOnes = E(1.0) - E(0x1p-64);
        for (const E dividend : {x, E(a), E(0.0), E(-0.0), allOnes}) {
            const E twoSteps = (dividend / divisor).RoundedToDouble();
            // Each step the one rounding, with no shortcut.
            ASSERT_TRUE(SameValue(twoSteps, (dividend / E(b)).RoundedToDoubleAtAnyExponent()))
                << dividend.Significand() << " / " << b;
            for (const E stored : {divisor.StoredQuotient<E::CarryBy::Selection>(dividend),
                                   divisor.StoredQuotient<E::CarryBy::Branch>(dividend)}) {
                ASSERT_EQ(stored.Significand(), twoSteps.Significand())
                    << dividend.Significand() << " / " << b;
                ASSERT_EQ(stored.Exponent(), twoSteps.Exponent())
                    << dividend.Significand() << " / " << b;
                ASSERT_EQ(stored.Negative(), twoSteps.Negative())
                    << dividend.Significand() << " / " << b;
            }
        }

        for (const E v : {x, plain}) {
            const E kept = v.RoundedToDouble();
            const E readBack = E(static_cast<double>(v));
            ASSERT_EQ(BitsOf(static_cast<double>(kept)), BitsOf(static_cast<double>(readBack)));
            ASSERT_EQ(kept.Significand(), readBack.Significand()) << static_cast<double>(v);
            if (readBack.Significand() != 0) {
                ASSERT_EQ(kept.Exponent(), readBack.Exponent()) << static_cast<double>(v);
            }
            ASSERT_TRUE(SameValue(kept, v.RoundedToDoubleAtAnyExponent()))
                << static_cast<double>(v);
        }
    }
}

TEST(SoftExtended, StoresKeptUnpackedEqualTheOneRoundingAtTheEdgesOfTheirRanges) {
    // The shortcuts of the store to double (RoundedToDouble, and a division
    // and its store in one step) take exponents up to their range's ends and
    // leave the rest to the one rounding: values on both sides of each end,
    // with the significands that round hardest, against the one rounding at
    // a double's precision for the exponent.
    const std::int32_t edges[] = {-1080, -1077, -1076, -1075, -1074, -1073, -1060,
                                  -1024, -1023, -1022, -1021, 0,     1020,  1021,
                                  1022,  1023,  1024,  1025,  2000};
    constexpr std::uint64_t All = ~std::uint64_t{0};
    const std::uint64_t significands[] = {
        One,                    // a power of two
        All,                    // all ones: up, and one place up
        All << 11,              // a double's all ones: kept as they are
        One | (1u << 10),       // a tie at 53 bits, down to even
        One | (3u << 10),       // a tie at 53 bits, up to even
        One | (1u << 10) | 1u,  // just above the tie
        One | ((1u << 10) - 1), // just below it
        0x8000000000000001u,    // one bit far below
        0xAAAAAAAAAAAAAAABu,    // a third's 64 bits
    };
    // Divisors as the sampler's: differences of abscissae, stored as doubles.
    const double divisors[] = {1.0, -1.0, 3.0, -7.0, 400.0, 0x1.fffffffffffffp0, 0.0};
    struct Value {
        E x;
        std::int32_t exponent;
    };
    std::vector<Value> values;
    for (const std::int32_t exponent : edges)
        for (const std::uint64_t significand : significands)
            for (const bool negative : {false, true})
                values.push_back({Make(negative, exponent, significand), exponent});
    // Then random significands at random exponents, near the ends and between.
    std::mt19937_64 random(60221);
    for (int k = 0; k < 100000; ++k) {
        const std::int32_t exponent =
            random() % 2 == 0
                ? edges[random() % std::size(edges)] + static_cast<std::int32_t>(random() % 5) - 2
                : static_cast<std::int32_t>(random() % 2400) - 1200;
        const bool negative = random() % 2 == 0;
        std::uint64_t significand = random() | One;
        if (random() % 4 == 0) // a tie or one unit off at 53 bits
            significand = (significand & ~std::uint64_t{0x7FF}) | (0x400u + random() % 3 - 1);
        values.push_back({Make(negative, exponent, significand), exponent});
    }
    values.push_back({E(0.0) * (E(1) / E(0.0)), 0}); // a zero far up
    values.push_back({E(-0.0) * E(0x1p-1074), 0});   // a zero far down

    for (const Value& v : values) {
        const E general = v.x.RoundedToDoubleAtAnyExponent();
        ASSERT_TRUE(SameValue(v.x.RoundedToDouble(), general))
            << v.x.Significand() << " x 2^" << v.exponent;
        ASSERT_TRUE(SameValue(E(static_cast<double>(v.x)), general))
            << v.x.Significand() << " x 2^" << v.exponent;
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        const E& dividend = values[k].x;
        const double b = divisors[k % std::size(divisors)];
        const SoftDivisor divisor{E(b)};
        const E general = (dividend / E(b)).RoundedToDoubleAtAnyExponent();
        ASSERT_TRUE(SameValue(divisor.StoredQuotient<E::CarryBy::Selection>(dividend), general))
            << dividend.Significand() << " x 2^" << values[k].exponent << " / " << b;
        ASSERT_TRUE(SameValue(divisor.StoredQuotient<E::CarryBy::Branch>(dividend), general))
            << dividend.Significand() << " x 2^" << values[k].exponent << " / " << b;
    }
}

TEST(SoftExtended, ProductsWithIntegersAndTheirDifferencesEqualThePlainOperations) {
    struct Case {
        const char* what;
        std::int64_t a;
        E u;
        std::int64_t b;
        E v;
    };
    const double third = 1.0 / 3.0;
    std::vector<Case> cases = {
        {"the sampler's kind", 37, E(third), -120, E(-2.75)},
        {"products that cancel exactly", 3, E(4.0), 6, E(2.0)},
        {"products that cancel to the last bits", 3, E(third), 1, E(1.0)},
        {"zero products of both signs", 0, E(-5.0), 4, E(-0.0)},
        {"a zero product and a value", -7, E(0.0), 2, E(1.5)},
        {"integers at the largest of the short way", 1023, E(0x1.fffffffffffffp0), -1023,
         E(0x1.0000000000001p-10)},
        {"integers one past it", 1024, E(third), -1024, E(0.2)},
        {"integers beyond a double's 53 bits", (std::int64_t{1} << 60) + 1, E(third), 5, E(1.0)},
        {"exponents 63 places apart", 5, E(0x1p40), 3, E(0x1.8p-23)},
        {"exponents 64 places apart", 5, E(0x1p40), 3, E(0x1.8p-24)},
        {"values with all 64 bits", 9, E(1) / E(3), 2, E(2) / E(7)},
        {"a sum: -1 as the second integer", 250, E(0.1), -1, E(-3.0e-5)},
        {"a tie in the difference", 1, E(1.0), -1, E(0x1p-64)},
        {"subnormal values", 3, E(0x1p-1070), 1, E(0x1p-1074)},
    };
    operands::OperandSource source(314);
    std::mt19937_64 random(314);
    for (int k = 0; k < 20000; ++k) {
        const auto integer = [&random] {
            return static_cast<std::int64_t>(random() % 2100) - 1050; // both ways across 2^10
        };
        const double u = source.NextDouble();
        const double v = source.Coin() ? source.NextPartner(u) : source.NextDouble();
        cases.push_back({"random", integer(), E(u), integer(), E(v)});
    }
    for (const Case& c : cases) {
        const E plain = E(static_cast<double>(c.a)) * c.u - E(static_cast<double>(c.b)) * c.v;
        EXPECT_TRUE(SameValue(E::DifferenceOfProducts(c.a, c.u, c.b, c.v), plain))
            << c.what << ": " << c.a << " x " << static_cast<double>(c.u) << " - " << c.b << " x "
            << static_cast<double>(c.v);
        EXPECT_TRUE(SameValue(E::ProductWithInteger(c.a, c.u), E(static_cast<double>(c.a)) * c.u))
            << c.what << ": " << c.a << " x " << static_cast<double>(c.u);
    }
}

TEST(SoftExtended, AgreesWithTheX87OnSeededRandomOperations) {
#if KURVANO_X87_OPERANDS
    operands::OperandSource source(20261225);
    constexpr int Operations = 100000;
    int mismatches = 0;
    for (int k = 0; k < Operations && mismatches < 10; ++k) {
        const operands::Operation op = source.NextOperation();
        const operands::OperandPair a = operands::NextOperand(source);
        operands::OperandPair b = operands::NextOperand(source);
        if (op == operands::Operation::Divide && b.X87 == 0)
            b = {7.0L, E(7)};
        const long double x87 = operands::Apply(op, a.X87, b.X87);
        const E soft = operands::Apply(op, a.Soft, b.Soft);
        if (!operands::SameResult(x87, soft)) {
            ++mismatches;
            ADD_FAILURE() << "operation " << static_cast<int>(op) << " on " << a.X87 << " and "
                          << b.X87 << ": x87 " << static_cast<double>(x87) << ", software "
                          << static_cast<double>(soft);
        }
    }
#else
    GTEST_SKIP() << "no x87 on this target to compare with";
#endif
}

TEST(WideArithmetic, PortableProductsAndQuotientsEqualTheCompilers) {
#if defined(__SIZEOF_INT128__)
    std::mt19937_64 random(11);
    for (int k = 0; k < 20000; ++k) {
        // Full-width operands, and small or extreme ones every few rounds.
        std::uint64_t a = random(), b = random(), low = random();
        // The shift of 0 to 63 places gives divisors of every length and can leave b at 0; the
        // product is still checked then, and only the division is skipped.
        if (k % 4 == 1)
            b >>= random() % 64;
        // With a all ones, the partial products of the portable multiplication carry as far as
        // they can.
        if (k % 8 == 3)
            a = ~std::uint64_t{0};
        const wide::Wide p = wide::portable::Multiply(a, b);
        const wide::Wide q = wide::native::Multiply(a, b);
        ASSERT_EQ(p.High, q.High) << a << " x " << b;
        ASSERT_EQ(p.Low, q.Low) << a << " x " << b;
        if (b == 0)
            continue;
        const std::uint64_t high = a % b; // the quotient must fit 64 bits
        const wide::QuotientRemainder pd = wide::portable::Divide(high, low, b);
        const wide::QuotientRemainder nd = wide::native::Divide(high, low, b);
        ASSERT_EQ(pd.Quotient, nd.Quotient) << high << ":" << low << " / " << b;
        ASSERT_EQ(pd.Remainder, nd.Remainder) << high << ":" << low << " / " << b;
    }
#else
    GTEST_SKIP() << "no 128-bit integer on this target to compare with";
#endif
}

TEST(WideArithmetic, DivisionByAReciprocalEqualsTheDivision) {
    struct Case {
        std::uint64_t high, low, d;
    };
    // Quotients whose estimate from the reciprocal is short by two, which
    // only about one division in five hundred needs; then random ones.
    std::vector<Case> cases = {{0x660765bd3531c524u, 0xfe8c96c0446cdea9u, 0x8e20870000000000u},
                               {0x3edfa208711f7609u, 0xfa18172e7f19ac27u, 0x80a2054b2d1ae378u},
                               {0x65760cd2ee019696u, 0xe0c3a9b12c4bffbbu, 0x8049c311f89b92f4u},
                               {0x7fffffffffffffffu, ~std::uint64_t{0}, One},
                               {0, 0, ~std::uint64_t{0}}};
    std::mt19937_64 random(5);
    for (int k = 0; k < 100000; ++k) {
        // The top bit is forced on, since every divisor given to Reciprocal here has it set, and
        // the high word is reduced below d so that the quotient fits 64 bits.
        const std::uint64_t d = random() | One;
        cases.push_back({random() % d, random(), d});
    }
    for (const Case& c : cases) {
        const wide::QuotientRemainder expected = wide::Divide(c.high, c.low, c.d);
        const wide::QuotientRemainder actual =
            wide::DivideByReciprocal(c.high, c.low, c.d, wide::Reciprocal(c.d));
        ASSERT_EQ(actual.Quotient, expected.Quotient) << c.high << ":" << c.low << " / " << c.d;
        ASSERT_EQ(actual.Remainder, expected.Remainder) << c.high << ":" << c.low << " / " << c.d;
    }
}

} // namespace
} // namespace kurvano
