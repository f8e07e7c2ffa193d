#include "exact/RationalText.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace kurvano {
namespace {

Rational Q(long num, long den) {
    return Rational(num) / Rational(den);
}

// A rational written "p" or "p/q", of any length.
Rational Q(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return Rational(Integer(text));
    return Rational(Integer(text.substr(0, slash))) / Rational(Integer(text.substr(slash + 1)));
}

// A double's value exactly: its 53-bit significand times a power of two.
Rational ExactValue(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto significand = static_cast<long long>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    const Integer power = Integer(1) << static_cast<unsigned>(shift < 0 ? -shift : shift);
    // Through its digits: neither library takes a long long where long is 32 bits.
    const Rational scaled = Q(std::to_string(significand));
    return shift < 0 ? Rational(scaled / Rational(power)) : Rational(scaled * Rational(power));
}

TEST(ExactText, ReducedFractionWithTheSignOnTheNumerator) {
    EXPECT_EQ(ExactText(Q(6, 4)), "3/2");
    EXPECT_EQ(ExactText(Q(-6, 4)), "-3/2");
    EXPECT_EQ(ExactText(Q(8, 4)), "2");
    EXPECT_EQ(ExactText(Q(0, 7)), "0");
}

TEST(DecimalText, RoundsTheExactValueToSeventeenDigits) {
    struct Case {
        Rational value;
        const char* text;
    };
    const Case cases[] = {
        {Q(1, 3), "0.33333333333333333"},
        {Q(2, 3), "0.66666666666666667"},
        {Q(-2, 3), "-0.66666666666666667"},
        {Q(1, 100000), "1e-05"},
        {Q(1, 10000), "0.0001"},
        {Q(1, 7), "0.14285714285714286"},
        {Q("99999999999999999"), "99999999999999999"},
        {Q("999999999999999999"), "1e+18"},
        {Q("100000000000000005"), "1e+17"},                  // a tie: to even
        {Q("100000000000000015"), "1.0000000000000002e+17"}, // a tie: to even
        {Q("-123456789012345678901/1000"), "-1.2345678901234568e+17"},
        {Q("1/3000000000000000000000000000000"), "3.3333333333333333e-31"},
        {Q(0, 1), "0"},
        {Q(5, 1), "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalText(c.value), c.text) << ExactText(c.value);
}

// On values that a double holds exactly, the text is the C library's "%.17g".
TEST(DecimalText, MatchesPrintfOnExactDoubles) {
    std::mt19937_64 rng(20261222);
    std::uniform_int_distribution<int> exponents(-80, 80);
    std::uniform_real_distribution<double> mantissas(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(mantissas(rng), exponents(rng));
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.17g", value);
        ASSERT_EQ(DecimalText(ExactValue(value)), expected) << i;
    }
}

} // namespace
} // namespace kurvano
