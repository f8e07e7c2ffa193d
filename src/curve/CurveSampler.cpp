#include "curve/CurveSampler.h"

#include <cmath>
#include <limits>

namespace kurvano {

std::int64_t RoundToInt64(double v) {
    if (std::isnan(v))
        return 0;
    // nearbyint rounds in the current mode, which is to nearest, ties to even.
    const double r = std::nearbyint(v);
    constexpr double two63 = 9223372036854775808.0;
    if (r >= two63)
        return std::numeric_limits<std::int64_t>::max();
    if (r < -two63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::int32_t SaturateToInt32(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

namespace {

double Evaluate(const PlotState& state, NevilleTable& neville, const NewtonTable& newton,
                InterpolationMethod method, double x) {
    switch (method) {
    case MethodNeville:
        return NevilleValue(state, neville, x);
    case MethodNewton:
        return NewtonValue(state, newton, x);
    case MethodLagrange:
    default:
        return LagrangeValue(state, x);
    }
}

// The next sample abscissa: an advance that would pass 400 lands on 400.
std::int32_t Advance(std::int32_t x, std::int32_t step) {
    x += step;
    if (x > FieldRight && x < FieldRight + step)
        x = FieldRight;
    return x;
}

} // namespace

void SampleCurve(PlotState& state, NevilleTable& neville, NewtonTable& newton,
                 CurvePolyline& polyline, InterpolationMethod method, std::uint8_t step) {
    SortVertices(state);
    state.SampleStep = step;
    polyline.Points.fill(Vertex{});
    BuildNewtonTable(state, newton);

    const std::int32_t s = step == 0 ? 1 : step; // a zero step would never end
    const int n = state.LiveCount();
    std::int32_t x = FieldLeft;
    int v = 1;
    std::size_t c = 0;
    while (c < polyline.Points.size()) {
        if (v <= n && x >= state.Entry(v).X) {
            const Vertex& vertex = state.Entry(v);
            polyline.Points[c++] = vertex;
            if (x == vertex.X)
                x = Advance(x, s);
            ++v;
        } else {
            const double value = Evaluate(state, neville, newton, method, static_cast<double>(x));
            polyline.Points[c++] = Vertex{x, SaturateToInt32(RoundToInt64(value))};
            x = Advance(x, s);
        }
        if (x == FieldRight + s)
            break;
    }
}

int PolylineLength(const CurvePolyline& polyline) {
    int m = 0;
    while (m < PolylineCapacity && polyline.Points[static_cast<std::size_t>(m)].X != 0)
        ++m;
    return m;
}

} // namespace kurvano
