#include "exact/RationalText.h"

#include <cstdlib>

namespace kurvano {

namespace {

constexpr int SignificantDigits = 17;

// |value| * 10^shift, exactly.
Rational Scaled(const Rational& magnitude, long shift) {
    Rational scaled = magnitude;
    if (shift >= 0)
        scaled *= Rational(PowerOfTen(static_cast<unsigned long>(shift)));
    else
        scaled /= Rational(PowerOfTen(static_cast<unsigned long>(-shift)));
    return scaled;
}

// The nearest integer to a non-negative rational, ties to even. Both
// libraries' integer division truncates, which for non-negative operands is
// the floor.
Integer RoundHalfEven(const Rational& value) {
    const Integer num = Numerator(value);
    const Integer den = Denominator(value);
    Integer quotient = num / den;
    const Integer twiceRemainder = 2 * (num - quotient * den);
    if (twiceRemainder > den || (twiceRemainder == den && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// The digits without their trailing zeros; empty when all were zeros.
std::string WithoutTrailingZeros(std::string digits) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
    return digits;
}

} // namespace

std::string ExactText(const Rational& value) {
    std::string text = DecimalDigits(Numerator(value));
    const Integer den = Denominator(value);
    if (den != 1) {
        text += '/';
        text += DecimalDigits(den);
    }
    return text;
}

std::string DecimalText(const Rational& value) {
    if (Sign(value) == 0)
        return "0";
    const Rational magnitude = Abs(value);

    // The decimal exponent e with 10^e <= |value| < 10^(e + 1): first a guess
    // from the digit counts (off by at most one), then corrected.
    long exponent = static_cast<long>(DecimalDigits(Numerator(magnitude)).size()) -
                    static_cast<long>(DecimalDigits(Denominator(magnitude)).size());
    while (Scaled(magnitude, -exponent) >= 10)
        ++exponent;
    while (Scaled(magnitude, -exponent) < 1)
        --exponent;

    Integer digits = RoundHalfEven(Scaled(magnitude, SignificantDigits - 1 - exponent));
    if (digits == PowerOfTen(SignificantDigits)) { // rounded up to the next power of ten
        digits /= 10;
        ++exponent;
    }
    const std::string all = DecimalDigits(digits); // exactly 17 digits

    std::string text = Sign(value) < 0 ? "-" : "";
    if (exponent < -4 || exponent >= SignificantDigits) {
        const std::string fraction = WithoutTrailingZeros(all.substr(1));
        text += all.substr(0, 1);
        if (!fraction.empty())
            text += "." + fraction;
        const long shown = std::labs(exponent);
        text += exponent < 0 ? "e-" : "e+";
        if (shown < 10)
            text += '0';
        text += std::to_string(shown);
    } else if (exponent >= 0) {
        const std::size_t point = static_cast<std::size_t>(exponent) + 1;
        const std::string fraction = WithoutTrailingZeros(all.substr(point));
        text += all.substr(0, point);
        if (!fraction.empty())
            text += "." + fraction;
    } else {
        const std::string zeros(static_cast<std::size_t>(-exponent - 1), '0');
        text += "0." + zeros + WithoutTrailingZeros(all);
    }
    return text;
}

} // namespace kurvano
