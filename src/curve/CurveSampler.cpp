#include "curve/CurveSampler.h"

#include "curve/Extended.h"
#include "curve/SampleEvaluation.h"

#include <cmath>
#include <limits>
#if KURVANO_X87_EXTENDED
#include <emmintrin.h>
#endif

namespace kurvano {

std::int64_t RoundToInt64(double v) {
    // Within +-2^62 (every value of the field) the value is rounded straight
    // to the integer in the current mode, which is to nearest: on x86-64 by
    // the conversion instruction, elsewhere by nearbyint. NaN fails the
    // comparison and takes the long way.
    if (std::fabs(v) < 0x1p62) {
#if KURVANO_X87_EXTENDED
        return _mm_cvtsd_si64(_mm_set_sd(v));
#else
        return static_cast<std::int64_t>(std::nearbyint(v));
#endif
    }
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

// The samples of one sampling, laid out before they are evaluated, and
// where the vertices stand among them.
struct SampleLayout {
    std::array<std::int32_t, PolylineCapacity> Xs;
    std::array<double, PolylineCapacity> Values;
    std::array<std::size_t, MaxVertices + 1> VertexPlaces; // index into the polyline's points
};

} // namespace

void SampleCurve(PlotState& state, NevilleTable& neville, NewtonTable& newton,
                 CurvePolyline& polyline, InterpolationMethod method, std::uint8_t step) {
    const ExtendedPrecisionScope precision; // once here, not at every Newton value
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
    // Counted in locals: stores into the tables could alias a counter in
    // the record and would force it through memory on every point.
    int count = 0;
    int vertices = 0;
    const std::int32_t end = FieldRight + s;
    const std::size_t capacity = polyline.Points.size();
    while (c < capacity) {
        // The samples before the next vertex, or to the end of the line.
        const std::int32_t next =
            v <= n ? state.Entry(v).X : std::numeric_limits<std::int32_t>::max();
        while (x < next && x != end && c < capacity) {
            samples.Xs[static_cast<std::size_t>(count++)] = x;
            polyline.Points[c++].X = x; // its Y once the values are in
            x = Advance(x, s);
        }
        if (x == end || c == capacity)
            break;
        // The vertex has been reached or passed: it stands in the line as it is.
        const Vertex& vertex = state.Entry(v);
        samples.VertexPlaces[static_cast<std::size_t>(vertices++)] = c;
        polyline.Points[c++] = vertex;
        if (x == vertex.X)
            x = Advance(x, s);
        ++v;
        if (x == end)
            break;
    }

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
    // The samples fill the places between the vertices, in order.
    samples.VertexPlaces[static_cast<std::size_t>(vertices)] = c; // the end of the line
    std::size_t place = 0;
    std::size_t k = 0;
    for (int vertex = 0; vertex <= vertices; ++vertex) {
        for (const std::size_t next = samples.VertexPlaces[static_cast<std::size_t>(vertex)];
             place < next; ++place)
            polyline.Points[place].Y = SaturateToInt32(RoundToInt64(samples.Values[k++]));
        ++place; // the vertex itself
    }
}

int PolylineLength(const CurvePolyline& polyline) {
    int m = 0;
    while (m < PolylineCapacity && polyline.Points[static_cast<std::size_t>(m)].X != 0)
        ++m;
    return m;
}

} // namespace kurvano
