// Randomised, reproducible checks over many valid vertex sets.
#include "curve/CurveSampler.h"
#include "curve/Extended.h"
#include "curve/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace kurvano {
namespace {

// A valid set: 1 ... 10 vertices in the field, abscissae at least 9 apart,
// in random table order.
PlotState RandomValidSet(std::mt19937& rng) {
    PlotState state;
    const int count = std::uniform_int_distribution<int>(1, 10)(rng);
    std::uniform_int_distribution<int> xs(FieldLeft, FieldRight);
    std::uniform_int_distribution<int> ys(FieldTop, FieldBottom);
    int n = 0;
    while (n < count) {
        const int x = xs(rng);
        // The number placed so far is passed as n because VertexCount is set only after the loop.
        // Nine vertices with this spacing bar at most 9 * 17 = 153 columns, so a free one remains.
        if (VertexInColumn(state, x, n) != 0)
            continue;
        // Entry counts from 1, hence the increment before use.
        state.Entry(++n) = Vertex{x, ys(rng)};
    }
    state.VertexCount = static_cast<std::uint8_t>(n);
    return state;
}

// Samples lie on a grid starting at FieldLeft, and the right end is one even when the step misses
// it.
bool IsSampleAbscissa(int x, int step) {
    return x == FieldRight || (x - FieldLeft) % step == 0;
}

// Step 20 gives 19 + 1 grid points and one more for the right end, 21 in all; step 13 divides 390
// and gives 31. Each vertex off these points adds its own, and no two vertices share a column.
int ExpectedLength(const PlotState& state, int step) {
    int samples = 390 / step + 1 + (390 % step != 0 ? 1 : 0);
    for (int k = 1; k <= state.VertexCount; ++k)
        if (!IsSampleAbscissa(state.Entry(k).X, step))
            ++samples;
    return samples;
}

// Alternates two method values over 400 random sets, reusing the tables and the polyline without a
// reset in between. The fixed seed lets a failing round be repeated with the same standard
// library.
TEST(CurveProperties, MethodsAgreeAndThePolylineIsWellFormed) {
    std::mt19937 rng(20261222);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    for (int round = 0; round < 400; ++round) {
        PlotState state = RandomValidSet(rng);
        const int step = std::uniform_int_distribution<int>(1, 20)(rng);
        const auto method = static_cast<InterpolationMethod>(round % 2);
        // Copied before sampling, so the search below compares with the vertices as generated,
        // whatever the call does to state.
        std::vector<Vertex> vertices(state.VertexTable.begin(),
                                     state.VertexTable.begin() + state.VertexCount);

        SampleCurve(state, neville, newton, polyline, method, static_cast<std::uint8_t>(step));

        const int m = PolylineLength(polyline);
        // Comes first because m bounds the indexing below; the expected length is at least 21, so
        // m - 1 is a valid index once this holds.
        ASSERT_EQ(m, ExpectedLength(state, step)) << "round " << round;
        ASSERT_EQ(polyline.Points[0].X, FieldLeft);
        ASSERT_EQ(polyline.Points[static_cast<std::size_t>(m - 1)].X, FieldRight);
        // Strictly rising abscissae also show that a vertex lying on the grid was not entered
        // twice.
        for (int c = 1; c < m; ++c)
            ASSERT_LT(polyline.Points[static_cast<std::size_t>(c - 1)].X,
                      polyline.Points[static_cast<std::size_t>(c)].X);
        for (const Vertex& v : vertices)
            ASSERT_NE(std::find(polyline.Points.begin(), polyline.Points.begin() + m, v),
                      polyline.Points.begin() + m)
                << "vertex " << v.X << "," << v.Y << " missing";

        for (int c = 1; c <= m; ++c) {
            const double x = polyline.Points[static_cast<std::size_t>(c - 1)].X;
            const double values[] = {LagrangeValue(state, x), NevilleValue(state, neville, x),
                                     NewtonValue(state, newton, x)};
            // The methods round differently in the last bits, so they may
            // straddle a half-integer; elsewhere the pixels must agree.
            const double tolerance = 1e-7 * std::max(1.0, std::abs(values[0]));
            // For 12.50000001 the distance from the tie is 1e-8, below the tolerance of 1.25e-6,
            // so only the closeness of the values is checked and not their rounding.
            const bool nearTie = std::abs(values[0] - std::floor(values[0]) - 0.5) < tolerance;
            for (double v : values) {
                ASSERT_NEAR(v, values[0], tolerance) << "round " << round << " x " << x;
                if (!nearTie) {
                    ASSERT_EQ(RoundToInt64(v), RoundToInt64(values[0]))
                        << "round " << round << " x " << x;
                }
            }
        }
    }
}

} // namespace
} // namespace kurvano

namespace kurvano {
namespace {

// LagrangeValue builds its basis values interleaved for speed; it must give
// exactly the bits of the plain sum of LagrangeBasis terms, in the engine's
// own extended type (whose precision the golden values check).
double LagrangeByBasis(const PlotState& state, double x) {
    const ExtendedPrecisionScope precision;
    double s = 0.0;
    for (int k = 1; k <= state.VertexCount; ++k) {
        Extended a = static_cast<Extended>(LagrangeBasis(state, k, x)) *
                     static_cast<Extended>(state.Entry(k).Y);
        a = a + static_cast<Extended>(s);
        // Narrowed to double after each term. Keeping the running sum in Extended would round
        // differently and could break the exact comparison.
        s = static_cast<double>(a);
    }
    return s;
}

TEST(CurveProperties, LagrangeValueEqualsTheSumOfItsBasisTermsBitForBit) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> xs(0.0, 410.0);
    for (int round = 0; round < 300; ++round) {
        const PlotState state = RandomValidSet(rng);
        for (int probe = 0; probe < 20; ++probe) {
            // Ten fixed probes run from 10 to 361 in steps of 39; the other ten are drawn between
            // 0 and 410.
            const double x = probe < 10 ? 10.0 + 39.0 * probe : xs(rng);
            const double expected = LagrangeByBasis(state, x);
            const double actual = LagrangeValue(state, x);
            // Exact equality is intended, with no tolerance: a changed order of operations in
            // either computation can fail here.
            ASSERT_EQ(actual, expected) << "round " << round << " x " << x;
        }
    }
}

} // namespace
} // namespace kurvano
