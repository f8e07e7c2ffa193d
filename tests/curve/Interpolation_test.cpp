/*
 * Checks the Lagrange, Neville and Newton evaluations against each other and against values worked
 * out by hand, then the rounding helpers that turn results into integers. EvaluateAll builds the
 * Newton table before using it, while Neville's table is only working space for one evaluation.
 * Most comparisons are exact, because the last bit of a result depends on the precision of the
 * intermediate arithmetic.
 */
#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "support/TestVertices.h"

#include <gtest/gtest.h>

namespace kurvano {
namespace {

using testing::StateWith;

struct AllMethods {
    double lagrange, neville, newton;
};

// Newton's form needs its coefficients built from the same state first; the other two methods read
// the vertices directly.
AllMethods EvaluateAll(const PlotState& state, double x) {
    NevilleTable neville;
    NewtonTable newton;
    BuildNewtonTable(state, newton);
    return {LagrangeValue(state, x), NevilleValue(state, neville, x),
            NewtonValue(state, newton, x)};
}

TEST(Interpolation, SingleVertexIsAConstant) {
    const PlotState state = StateWith({{200, 150}});
    for (double x : {10.0, 200.0, 400.0}) {
        const AllMethods v = EvaluateAll(state, x);
        EXPECT_EQ(v.lagrange, 150.0);
        EXPECT_EQ(v.neville, 150.0);
        EXPECT_EQ(v.newton, 150.0);
    }
    // With one vertex the basis is an empty product, hence 1 at any abscissa, even away from the
    // vertex.
    EXPECT_EQ(LagrangeBasis(state, 1, 77.0), 1.0);
}

TEST(Interpolation, LagrangeSumEntersInExtendedPrecision) {
    // 200 * (-0.9 as a double) is added to the sum before it is stored; in
    // plain double arithmetic the result would be 10.0 exactly.
    const PlotState state = StateWith({{100, 100}, {200, 200}});
    // The line is y = x, so the basis values at 10 are 1.9 and -0.9, and the sum is 190 - 180.
    // Neither factor is exact in binary, which is where Lagrange's form loses the last bits.
    const AllMethods at10 = EvaluateAll(state, 10.0);
    EXPECT_EQ(at10.lagrange, 9.999999999999996);
    EXPECT_EQ(at10.neville, 10.0);
    EXPECT_EQ(at10.newton, 10.0);
    // The small error disappears on rounding, so the plotted point is the same for the three
    // methods.
    EXPECT_EQ(RoundToInt64(at10.lagrange), 10);

    // Here the basis values are exact in binary, 0.5 and 0.5 at 150, -2 and 3 at 400, so all three
    // methods agree to the bit.
    for (double x : {150.0, 400.0}) {
        const AllMethods v = EvaluateAll(state, x);
        EXPECT_EQ(v.lagrange, x);
        EXPECT_EQ(v.neville, x);
        EXPECT_EQ(v.newton, x);
    }
}

TEST(Interpolation, ThreeVerticesNewtonCoefficientsAndValues) {
    const PlotState state = StateWith({{10, 10}, {20, 30}, {40, 50}});
    NewtonTable newton;
    BuildNewtonTable(state, newton);
    // Divided differences: (30 - 10) / 10 = 2, (50 - 30) / 20 = 1, then (1 - 2) / (40 - 10) =
    // -1/30.
    EXPECT_EQ(newton.Coefficients[0], 10.0);
    EXPECT_EQ(newton.Coefficients[1], 2.0);
    EXPECT_EQ(newton.Coefficients[2], -1.0 / 30.0);

    const AllMethods at30 = EvaluateAll(state, 30.0);
    EXPECT_EQ(at30.lagrange, 43.333333333333336);
    EXPECT_EQ(at30.neville, 43.333333333333336);
    EXPECT_EQ(at30.newton, 43.333333333333336);
    EXPECT_EQ(RoundToInt64(at30.lagrange), 43);

    // By Newton's form, 10 + 2 * 390 - 390 * 380 / 30 = 790 - 4940 = -4150.
    const AllMethods at400 = EvaluateAll(state, 400.0);
    EXPECT_EQ(at400.lagrange, -4150.0);
    EXPECT_EQ(at400.neville, -4150.0);
    EXPECT_EQ(at400.newton, -4150.0);
}

TEST(Interpolation, ZigzagValuesFarOutsideThePlot) {
    const PlotState state = testing::Zigzag();
    const AllMethods at200 = EvaluateAll(state, 200.0);
    const AllMethods at400 = EvaluateAll(state, 400.0);
    // Both values exceed 32 bits, so rounding goes through a 64-bit integer; the methods are
    // compared after rounding, not bit by bit.
    for (double v : {at200.lagrange, at200.neville, at200.newton})
        EXPECT_EQ(RoundToInt64(v), 15860411910);
    for (double v : {at400.lagrange, at400.neville, at400.newton})
        EXPECT_EQ(RoundToInt64(v), 37273077766553);
}

TEST(Interpolation, NoVerticesGiveZeroAndNevilleReadsNothing) {
    PlotState state;
    NevilleTable neville;
    // A marker that must survive: with no vertices there is no first row to fill or return.
    neville.T[0][0] = 123.0;
    EXPECT_EQ(LagrangeValue(state, 100.0), 0.0);
    EXPECT_EQ(NevilleValue(state, neville, 100.0), 0.0);
    EXPECT_EQ(neville.T[0][0], 123.0);
}

TEST(Interpolation, NewtonUsesStoredCoefficientsWithCurrentAbscissae) {
    PlotState state = StateWith({{100, 100}, {200, 200}});
    NewtonTable newton;
    BuildNewtonTable(state, newton); // c0 = 100, c1 = 1
    state.Entry(1).X = 150;          // moved without a rebuild
    // The old coefficients give 100 + 1 * (250 - 150) = 200. A rebuild after the move would have
    // made the slope 2 and the value 300.
    EXPECT_EQ(NewtonValue(state, newton, 250.0), 200.0);
}

TEST(Interpolation, NevilleWritesOnlyTheLowerTriangleOfLiveRows) {
    const PlotState state = StateWith({{10, 10}, {20, 30}, {40, 50}});
    NevilleTable neville;
    // Marks the whole table so that any write outside rows 0 to 2, or to the right of the
    // diagonal, is seen.
    for (auto& row : neville.T)
        for (double& cell : row)
            cell = -7.0;
    NevilleValue(state, neville, 30.0);
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            if (!(j <= i && i < 3)) {
                ASSERT_EQ(neville.T[i][j], -7.0) << i << "," << j;
            }
    EXPECT_EQ(neville.T[1][0], 30.0);
}

TEST(Rounding, TiesGoToEvenAndValuesSaturate) {
    struct Case {
        double v;
        std::int64_t expected;
    };
    // Only the first element names its type, which is enough for the list's type to be deduced.
    for (const Case c : {Case{0.5, 0},
                         {1.5, 2},
                         {2.5, 2},
                         {-0.5, 0},
                         {-1.5, -2},
                         {2.4999, 2},
                         {-3.6, -4},
                         {1e300, INT64_MAX},
                         {-1e300, INT64_MIN}}) {
        EXPECT_EQ(RoundToInt64(c.v), c.expected) << c.v;
    }
    // NaN has no nearest integer and is defined to give 0 here.
    EXPECT_EQ(RoundToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateToInt32(15860411910), INT32_MAX);
    EXPECT_EQ(SaturateToInt32(-15860411910), INT32_MIN);
    EXPECT_EQ(SaturateToInt32(-8), -8);
}

} // namespace
} // namespace kurvano
