#include "curve/DoubleBits.h"
#include "curve/Interpolation.h"
#include "curve/OverlayValues.h"
#include "curve/RandomVertices.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

std::uint64_t Bits(double v) {
    return testing::BitsOf(v);
}

// The last partial sum is the Newton form's value, bit for bit; the first is
// the constant y_0; each p_m takes y_0 at x_0 exactly. A term is y_k at its
// own node and 0 at the others.
TEST(OverlayValues, PartialSumsAndTermsMeetTheMethodsWhereTheyMust) {
    GeneratorSeed seed{77};
    for (int round = 0; round < 50; ++round) {
        PlotState state;
        Losuj(state, seed, 1 + round % MaxVertices);
        SortVertices(state);
        NewtonTable newton;
        BuildNewtonTable(state, newton);
        const int n = state.LiveCount();
        for (std::int32_t x = 10; x <= 400; x += 13) {
            ASSERT_EQ(Bits(NewtonPartialValue(state, newton, n - 1, x)),
                      Bits(NewtonValue(state, newton, x)))
                << "round " << round << " x " << x;
            ASSERT_EQ(NewtonPartialValue(state, newton, 0, x), state.Entry(1).Y);
        }
        for (int m = 0; m < n; ++m)
            EXPECT_EQ(NewtonPartialValue(state, newton, m, state.Entry(1).X), state.Entry(1).Y);
        for (int k = 1; k <= n; ++k) {
            for (int i = 1; i <= n; ++i)
                EXPECT_EQ(LagrangeTermValue(state, k, state.Entry(i).X),
                          i == k ? state.Entry(k).Y : 0.0)
                    << "round " << round << " k " << k << " at node " << i;
        }
    }
}

} // namespace
} // namespace kurvano
