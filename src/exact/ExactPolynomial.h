#pragma once
// The one polynomial through the vertices, in exact rational arithmetic.

#include "curve/PlotState.h"
#include "exact/Rational.h"

#include <span>
#include <vector>

namespace kurvano {

// Coefficients c_0 ... c_(n-1) of p(x) = c_(n-1) x^(n-1) + ... + c_0 through
// the n vertices (abscissae distinct), each a reduced fraction; none for no
// vertices.
std::vector<Rational> InterpolatingCoefficients(std::span<const Vertex> vertices);

// p(x) for the coefficients c_0 ... c_(n-1), exactly.
Rational PolynomialValue(std::span<const Rational> coefficients, const Rational& x);

} // namespace kurvano
