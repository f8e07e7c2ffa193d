#include "exact/RationalText.h"

#include <cstdlib>

namespace kurvano {

namespace {

constexpr int SignificantDigits = 17;

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// |value| * 10^shift, exactly.
mpq_class Scaled(const mpq_class& magnitude, long shift) {
    mpq_class scaled = magnitude;
    if (shift >= 0)
        scaled *= mpq_class(PowerOfTen(static_cast<unsigned long>(shift)));
    else
        scaled /= mpq_class(PowerOfTen(static_cast<unsigned long>(-shift)));
    return scaled;
}

// The nearest integer to a non-negative rational, ties to even.
mpz_class RoundHalfEven(const mpq_class& value) {
    mpz_class quotient, remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), value.get_num_mpz_t(),
                value.get_den_mpz_t());
    const int half = cmp(2 * remainder, value.get_den());
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t())))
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

std::string ExactText(const mpq_class& value) {
    return value.get_str();
}

std::string DecimalText(const mpq_class& value) {
    if (sgn(value) == 0)
        return "0";
    const mpq_class magnitude = abs(value);

    // The decimal exponent e with 10^e <= |value| < 10^(e + 1): first a guess
    // from the digit counts (off by at most one), then corrected.
    long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    while (Scaled(magnitude, -exponent) >= 10)
        ++exponent;
    while (Scaled(magnitude, -exponent) < 1)
        --exponent;

    mpz_class digits = RoundHalfEven(Scaled(magnitude, SignificantDigits - 1 - exponent));
    if (digits == PowerOfTen(SignificantDigits)) { // rounded up to the next power of ten
        digits /= 10;
        ++exponent;
    }
    const std::string all = digits.get_str(); // exactly 17 digits

    std::string text = sgn(value) < 0 ? "-" : "";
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
