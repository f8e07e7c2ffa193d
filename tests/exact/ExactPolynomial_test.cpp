#include "curve/Interpolation.h"
#include "exact/ExactPolynomial.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace kurvano {
namespace {

// A valid set of count vertices in random order: in the field, abscissae at
// least 9 apart.
PlotState RandomSet(std::mt19937& rng, int count) {
    PlotState state;
    std::uniform_int_distribution<int> xs(FieldLeft, FieldRight);
    std::uniform_int_distribution<int> ys(FieldTop, FieldBottom);
    int n = 0;
    while (n < count) {
        const int x = xs(rng);
        if (VertexInColumn(state, x, n) == 0)
            state.Entry(++n) = Vertex{x, ys(rng)};
    }
    state.VertexCount = static_cast<std::uint8_t>(n);
    return state;
}

std::span<const Vertex> Live(const PlotState& state) {
    return std::span<const Vertex>(state.VertexTable.data(), state.VertexCount);
}

// The sum of |y_k L_k(x)|: how large the terms are that the curve's
// floating-point evaluation adds up, and so how far its rounding can reach.
// A bound, not a value to compare bits with: plain double is precise enough.
double TermMagnitude(const PlotState& state, int x) {
    double sum = 0;
    for (int k = 1; k <= state.VertexCount; ++k)
        sum += std::fabs(static_cast<double>(state.Entry(k).Y) *
                         LagrangeBasis(state, k, static_cast<double>(x)));
    return sum;
}

TEST(InterpolatingCoefficients, RandomSetsOfEveryCount) {
    std::mt19937 rng(15);
    NevilleTable neville;
    for (int count = 1; count <= MaxVertices; ++count) {
        for (int trial = 0; trial < 20; ++trial) {
            const PlotState state = RandomSet(rng, count);
            const std::vector<Rational> c = InterpolatingCoefficients(Live(state));
            ASSERT_EQ(c.size(), static_cast<std::size_t>(count));

            for (const Vertex& v : Live(state))
                ASSERT_EQ(PolynomialValue(c, v.X), v.Y) << count << " vertices, x = " << v.X;

            for (int x = FieldLeft; x <= FieldRight; ++x) {
                const double exact = ToDouble(PolynomialValue(c, x));
                // Measured over 3000 sets: Lagrange stays within 8 units in the
                // last place of the term size, Neville (which stores every
                // table entry as a double, entries larger than the terms)
                // within 4700.
                const double terms = TermMagnitude(state, x);
                const double lagrangeBound = 32 * 0x1p-53 * terms;
                const double nevilleBound = 0x1p-39 * terms;
                const double xd = static_cast<double>(x);
                ASSERT_NEAR(LagrangeValue(state, xd), exact, lagrangeBound) << count << " vertices";
                ASSERT_NEAR(NevilleValue(state, neville, xd), exact, nevilleBound)
                    << count << " vertices";
            }
        }
    }
}

TEST(InterpolatingCoefficients, NoVerticesNoCoefficients) {
    EXPECT_TRUE(InterpolatingCoefficients({}).empty());
    EXPECT_EQ(PolynomialValue({}, 5), 0);
}

} // namespace
} // namespace kurvano
