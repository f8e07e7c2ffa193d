/*
 * Each public function opens an extended-precision scope and then calls a body kept out of line,
 * so that the body's arithmetic runs wholly while the scope is alive.
 */
#include "curve/OverlayValues.h"

#include "curve/Extended.h"

namespace kurvano {

namespace {

[[gnu::noinline]] double LagrangeTermBody(const PlotState& state, int k, double x) {
    const double basis = LagrangeBasis(state, k, x);
    return static_cast<double>(static_cast<Extended>(basis) *
                               static_cast<Extended>(state.Entry(k).Y));
}

// NewtonValue's loop, ended after term m.
[[gnu::noinline]] double NewtonPartialBody(const PlotState& state, const NewtonTable& newton, int m,
                                           double x) {
    const int n = state.LiveCount();
    // Limited to the last live entry: with 3 vertices, m = 5 gives 2. Without vertices it is -1,
    // the loop is skipped and c[0] is returned.
    const int last = m < n - 1 ? m : n - 1;
    const double* c = newton.Coefficients;
    double r = c[0];
    for (int i = 1; i <= last; ++i) {
        double t = c[i];
        // Each term starts again from c[i] and is rounded to double after every factor; a Horner
        // form would round differently and could lose bit equality with NewtonValue.
        for (int j = 0; j < i; ++j)
            t = static_cast<double>(
                (static_cast<Extended>(x) - static_cast<Extended>(state.Entry(j + 1).X)) *
                static_cast<Extended>(t));
        r = static_cast<double>(static_cast<Extended>(r) + static_cast<Extended>(t));
    }
    return r;
}

} // namespace

double LagrangeTermValue(const PlotState& state, int k, double x) {
    const ExtendedPrecisionScope precision;
    return LagrangeTermBody(state, k, x);
}

double NewtonPartialValue(const PlotState& state, const NewtonTable& newton, int m, double x) {
    const ExtendedPrecisionScope precision;
    return NewtonPartialBody(state, newton, m, x);
}

} // namespace kurvano
