// The redraw path runs on every pointer move: evaluating and sampling must
// not touch the heap. Every operator new of this program is counted.
#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "curve/RandomVertices.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace kurvano {
namespace {

TEST(NoAllocation, EvaluationAndSamplingStayOffTheHeap) {
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    double sink = 0.0;

    const long before = allocations.load();
    for (int count = 1; count <= 10; ++count) {
        Losuj(state, seed, count);
        for (std::uint8_t step : {std::uint8_t{1}, std::uint8_t{10}}) {
            SampleCurve(state, neville, newton, polyline, MethodLagrange, step);
            SampleCurve(state, neville, newton, polyline, MethodNeville, step);
        }
        sink += LagrangeValue(state, 123.0) + NevilleValue(state, neville, 123.0) +
                NewtonValue(state, newton, 123.0);
    }
    const long after = allocations.load();

    EXPECT_EQ(after - before, 0);
    EXPECT_NE(sink, 0.0);
    // The counter itself works: a heap allocation is seen.
    auto* probe = new int(7);
    EXPECT_EQ(allocations.load(), after + 1);
    delete probe;
}

} // namespace
} // namespace kurvano
