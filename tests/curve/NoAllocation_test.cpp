// The redraw path runs on every pointer move: evaluating and sampling must
// not touch the heap. Every operator new of this program is counted.
#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "curve/RandomVertices.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace kurvano {
namespace {

TEST(NoAllocation, EvaluationAndSamplingStayOffTheHeap) {
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    double sink = 0.0;

    const long before = testing::HeapAllocations();
    for (int count = 1; count <= 10; ++count) {
        Losuj(state, seed, count);
        for (std::uint8_t step : {std::uint8_t{1}, std::uint8_t{10}}) {
            SampleCurve(state, neville, newton, polyline, MethodLagrange, step);
            SampleCurve(state, neville, newton, polyline, MethodNeville, step);
        }
        sink += LagrangeValue(state, 123.0) + NevilleValue(state, neville, 123.0) +
                NewtonValue(state, newton, 123.0);
    }
    const long after = testing::HeapAllocations();

    EXPECT_EQ(after - before, 0);
    EXPECT_NE(sink, 0.0);
    // The counter itself works: a heap allocation is seen. Called as a
    // function, since a new-expression whose result goes unused may be left
    // out by the compiler (as clang does for WebAssembly).
    void* probe = ::operator new(sizeof(int));
    EXPECT_EQ(testing::HeapAllocations(), after + 1);
    ::operator delete(probe);
}

} // namespace
} // namespace kurvano
