#pragma once
// The exact numbers the formula is computed in: GMP's rationals where the
// build has GMP (the desktop), else Boost.Multiprecision's header-only ones
// (WebAssembly, or wherever KURVANO_EXACT_BOOST asks for them). Both keep
// every value as a reduced fraction with a positive denominator; the rest of
// the exact formula is written once against the names below, so that its
// texts are the same with either.

#if KURVANO_EXACT_GMP
#include <gmpxx.h>
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif

#include <string>

namespace kurvano {

#if KURVANO_EXACT_GMP

using Integer = mpz_class;
using Rational = mpq_class;

inline const Integer& Numerator(const Rational& value) {
    return value.get_num();
}
inline const Integer& Denominator(const Rational& value) {
    return value.get_den();
}
inline std::string DecimalDigits(const Integer& value) {
    return value.get_str();
}
inline int Sign(const Rational& value) {
    return sgn(value);
}
inline Integer PowerOfTen(unsigned long exponent) {
    Integer power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}
// The nearest double, for comparisons with floating-point values.
inline double ToDouble(const Rational& value) {
    return value.get_d();
}

#else

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

inline Integer Numerator(const Rational& value) {
    return boost::multiprecision::numerator(value);
}
inline Integer Denominator(const Rational& value) {
    return boost::multiprecision::denominator(value);
}
inline std::string DecimalDigits(const Integer& value) {
    return value.str();
}
inline int Sign(const Rational& value) {
    return value.sign();
}
inline Integer PowerOfTen(unsigned long exponent) {
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent));
}
inline double ToDouble(const Rational& value) {
    return value.convert_to<double>();
}

#endif

// The magnitude, as a value (not an expression of either library).
inline Rational Abs(const Rational& value) {
    return Sign(value) < 0 ? Rational(-value) : value;
}

} // namespace kurvano
