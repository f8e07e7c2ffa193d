#include "curve/CurveSampler.h"

#include "curve/SampleEvaluation.h"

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

// The next sample abscissa: an advance that would pass 400 lands on 400.
std::int32_t Advance(std::int32_t x, std::int32_t step) {
    x += step;
    if (x > FieldRight && x < FieldRight + step)
        x = FieldRight;
    return x;
}

// The samples of one sampling, laid out before they are evaluated.
struct SampleLayout {
    std::array<std::int32_t, PolylineCapacity> Xs;
    std::array<std::size_t, PolylineCapacity> Places; // index into the polyline's points
    std::array<double, PolylineCapacity> Values;
    int Count = 0;
};

} // namespace

void SampleCurve(PlotState& state, NevilleTable& neville, NewtonTable& newton,
                 CurvePolyline& polyline, InterpolationMethod method, std::uint8_t step) {
    SortVertices(state);
    state.SampleStep = step;
    polyline.Points.fill(Vertex{});
    BuildNewtonTable(state, newton);

    // First the line's abscissae with the vertices spliced in; then the
    // samples' values all together, which lets their divisions overlap.
    SampleLayout samples;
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
            const auto k = static_cast<std::size_t>(samples.Count++);
            samples.Xs[k] = x;
            samples.Places[k] = c;
            polyline.Points[c++] = Vertex{x, 0};
            x = Advance(x, s);
        }
        if (x == FieldRight + s)
            break;
    }

    const int count = samples.Count;
    if (method == MethodNewton) {
        for (int k = 0; k < count; ++k)
            samples.Values[static_cast<std::size_t>(k)] =
                NewtonValue(state, newton, static_cast<double>(samples.Xs[k]));
    } else {
        const SampleMethod shown =
            method == MethodNeville ? SampleMethod::Neville : SampleMethod::Lagrange;
        EvaluateSamples(state, shown, samples.Xs.data(), count, samples.Values.data());
        // The Neville table as the scheme leaves it after the last sample.
        if (shown == SampleMethod::Neville && count > 0)
            NevilleValue(state, neville, static_cast<double>(samples.Xs[count - 1]));
    }
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        polyline.Points[samples.Places[i]].Y = SaturateToInt32(RoundToInt64(samples.Values[i]));
    }
}

int PolylineLength(const CurvePolyline& polyline) {
    int m = 0;
    while (m < PolylineCapacity && polyline.Points[static_cast<std::size_t>(m)].X != 0)
        ++m;
    return m;
}

} // namespace kurvano
