#include "curve/Interpolation.h"

#include "curve/Extended.h"

namespace kurvano {

// Every step below is one extended-precision operation; a cast to double marks
// the places where a value is stored. The order of the operations is part of
// the result: reordering them changes last bits and with them rounded pixels.
//
// Each public function holds an ExtendedPrecisionScope around a call of its
// body, which is kept out of line so that none of its x87 work can be moved
// outside the scope.

namespace {

// x_i of the 0-based numbering used by Neville's scheme and the Newton form.
std::int32_t Abscissa(const PlotState& state, int i) {
    return state.VertexTable[static_cast<std::size_t>(i)].X;
}
std::int32_t Ordinate(const PlotState& state, int i) {
    return state.VertexTable[static_cast<std::size_t>(i)].Y;
}

// A divisor: the difference of two abscissae, formed as a 32-bit integer.
Extended Span(std::int32_t to, std::int32_t from) {
    return static_cast<Extended>(to - from);
}

[[gnu::noinline]] double LagrangeBasisBody(const PlotState& state, int k, double x) {
    const int n = state.LiveCount();
    const std::int32_t xk = state.Entry(k).X;
    double r = 1.0;
    for (int i = 1; i <= n; ++i) {
        if (i == k)
            continue;
        const std::int32_t xi = state.Entry(i).X;
        Extended a = static_cast<Extended>(x) - static_cast<Extended>(xi);
        a = a * static_cast<Extended>(r);
        a = a / Span(xk, xi);
        r = static_cast<double>(a);
    }
    return r;
}

[[gnu::noinline]] double LagrangeValueBody(const PlotState& state, double x) {
    const int n = state.LiveCount();
    // All n basis values are built side by side, factor i at a time. Each one
    // still takes its factors in the order i = 1 ... n with the same roundings
    // as LagrangeBasis, so the bits are the same; but the n divisions of one
    // round are independent, which lets the processor overlap them.
    double r[MaxVertices];
    for (int k = 0; k < n; ++k)
        r[k] = 1.0;
    for (int i = 1; i <= n; ++i) {
        const std::int32_t xi = state.Entry(i).X;
        const Extended offset = static_cast<Extended>(x) - static_cast<Extended>(xi);
        for (int k = 1; k <= n; ++k) {
            if (k == i)
                continue;
            Extended a = offset * static_cast<Extended>(r[k - 1]);
            a = a / Span(state.Entry(k).X, xi);
            r[k - 1] = static_cast<double>(a);
        }
    }
    double s = 0.0;
    for (int k = 1; k <= n; ++k) {
        Extended a = static_cast<Extended>(r[k - 1]) * static_cast<Extended>(state.Entry(k).Y);
        a = a + static_cast<Extended>(s);
        s = static_cast<double>(a);
    }
    return s;
}

[[gnu::noinline]] double NevilleValueBody(const PlotState& state, NevilleTable& table, double x) {
    const int n = state.LiveCount();
    if (n == 0)
        return 0.0;
    auto& T = table.T;
    for (int i = 0; i < n; ++i)
        T[i][0] = static_cast<double>(Ordinate(state, i));
    // Entry [i][j] needs [i][j-1] and [i-1][j-1] only, so the table is filled
    // column by column: the entries of one column are independent and their
    // divisions overlap. Each entry gets exactly the same operations as in a
    // row-by-row fill, so the values are the same.
    for (int j = 1; j < n; ++j) {
        for (int i = j; i < n; ++i) {
            Extended a = static_cast<Extended>(x) - static_cast<Extended>(Abscissa(state, i - j));
            a = a * static_cast<Extended>(T[i][j - 1]);
            Extended b = static_cast<Extended>(x) - static_cast<Extended>(Abscissa(state, i));
            b = b * static_cast<Extended>(T[i - 1][j - 1]);
            a = a - b;
            a = a / Span(Abscissa(state, i), Abscissa(state, i - j));
            T[i][j] = static_cast<double>(a);
        }
    }
    return T[n - 1][n - 1];
}

[[gnu::noinline]] void BuildNewtonTableBody(const PlotState& state, NewtonTable& newton) {
    const int n = state.LiveCount();
    auto& D = newton.D;
    for (int i = 0; i < n; ++i) {
        D[i][0] = static_cast<double>(Ordinate(state, i));
        for (int j = 1; j <= i; ++j) {
            Extended a =
                static_cast<Extended>(D[i][j - 1]) - static_cast<Extended>(D[i - 1][j - 1]);
            a = a / Span(Abscissa(state, i), Abscissa(state, i - j));
            D[i][j] = static_cast<double>(a);
        }
    }
    for (int m = 0; m < n; ++m)
        newton.Coefficients[m] = D[m][m];
}

[[gnu::noinline]] double NewtonValueBody(const PlotState& state, const NewtonTable& newton,
                                         double x) {
    const int n = state.LiveCount();
    const double* c = newton.Coefficients;
    // Each term is built by repeated multiplication, stored after every
    // factor, and the terms are summed in order: deliberately not Horner.
    double r = c[0];
    for (int i = 1; i < n; ++i) {
        double t = c[i];
        for (int j = 0; j < i; ++j)
            t = static_cast<double>(
                (static_cast<Extended>(x) - static_cast<Extended>(Abscissa(state, j))) *
                static_cast<Extended>(t));
        r = static_cast<double>(static_cast<Extended>(r) + static_cast<Extended>(t));
    }
    return r;
}

} // namespace

double LagrangeBasis(const PlotState& state, int k, double x) {
    const ExtendedPrecisionScope precision;
    return LagrangeBasisBody(state, k, x);
}

double LagrangeValue(const PlotState& state, double x) {
    const ExtendedPrecisionScope precision;
    return LagrangeValueBody(state, x);
}

double NevilleValue(const PlotState& state, NevilleTable& table, double x) {
    const ExtendedPrecisionScope precision;
    return NevilleValueBody(state, table, x);
}

void BuildNewtonTable(const PlotState& state, NewtonTable& newton) {
    const ExtendedPrecisionScope precision;
    BuildNewtonTableBody(state, newton);
}

double NewtonValue(const PlotState& state, const NewtonTable& newton, double x) {
    const ExtendedPrecisionScope precision;
    return NewtonValueBody(state, newton, x);
}

} // namespace kurvano
