#pragma once
// Rationals written out: exactly as a reduced fraction, and in decimal.

#include "exact/Rational.h"

#include <string>

namespace kurvano {

// "p/q" in lowest terms with the sign on p, or just "p" when q = 1.
std::string ExactText(const Rational& value);

// The value rounded to 17 significant digits (ties to even) in the form of
// printf's "%.17g": positional for exponents -5 ... 16, else d.ddde±XX;
// trailing zeros dropped. Computed from the exact value, not from a double.
std::string DecimalText(const Rational& value);

} // namespace kurvano
