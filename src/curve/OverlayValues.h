#pragma once
// The values of the curves that show how a method builds the polynomial:
// Lagrange's terms y_k l_k(x) and the partial sums of the Newton form. Each
// is computed as the method computes it (curve/Interpolation.h), in the same
// extended steps and stores to double: a term from the very basis value the
// Lagrange curve uses, and the last partial sum is NewtonValue.

#include "curve/Interpolation.h"
#include "curve/PlotState.h"

namespace kurvano {

// y_k l_k(x) for the live entry k (1-based): LagrangeBasis times Y_k, stored.
double LagrangeTermValue(const PlotState& state, int k, double x);

// p_m(x) = c_0 + c_1 (x - x_0) + ... + c_m (x - x_0)...(x - x_(m-1)), the
// first m + 1 terms of NewtonValue's sum (0 <= m < VertexCount), from the
// coefficients of the last BuildNewtonTable.
double NewtonPartialValue(const PlotState& state, const NewtonTable& newton, int m, double x);

} // namespace kurvano
