// What one step of the speed test's loop costs: the tick reading against the
// cheapest evaluation, and the counts the test reports on typical vertices.
#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "curve/RandomVertices.h"
#include "help/SpeedTest.h"
#include "system/TickCount.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace kurvano {
namespace {

struct Scene {
    PlotState State;
    NevilleTable Neville;
    NewtonTable Newton;
    CurvePolyline Polyline;
};

// The vertices after start-up (seed 1234) or any other first scatter.
Scene Scattered(int count) {
    Scene scene;
    GeneratorSeed seed{StartupSeed};
    Losuj(scene.State, seed, count);
    SampleCurve(scene.State, scene.Neville, scene.Newton, scene.Polyline, MethodLagrange, 1);
    return scene;
}

void BM_TickCount(benchmark::State& st) {
    const TickClock& clock = SystemTickClock();
    for (auto _ : st)
        benchmark::DoNotOptimize(clock.Ticks());
}
BENCHMARK(BM_TickCount);

template <clockid_t Clock> void BM_ClockGettime(benchmark::State& st) {
    timespec now{};
    for (auto _ : st) {
        clock_gettime(Clock, &now);
        benchmark::DoNotOptimize(now);
    }
}
BENCHMARK(BM_ClockGettime<CLOCK_MONOTONIC>)->Name("BM_ClockGettime/MONOTONIC");
BENCHMARK(BM_ClockGettime<CLOCK_MONOTONIC_COARSE>)->Name("BM_ClockGettime/MONOTONIC_COARSE");

void BM_NewtonValue(benchmark::State& st) {
    const Scene scene = Scattered(static_cast<int>(st.range(0)));
    for (auto _ : st)
        benchmark::DoNotOptimize(NewtonValue(scene.State, scene.Newton, SpeedTestAbscissa));
}
BENCHMARK(BM_NewtonValue)->Arg(5)->Arg(10);

void BM_LagrangeValue(benchmark::State& st) {
    const Scene scene = Scattered(static_cast<int>(st.range(0)));
    for (auto _ : st)
        benchmark::DoNotOptimize(LagrangeValue(scene.State, SpeedTestAbscissa));
}
BENCHMARK(BM_LagrangeValue)->Arg(5)->Arg(10);

void BM_NevilleValue(benchmark::State& st) {
    Scene scene = Scattered(static_cast<int>(st.range(0)));
    for (auto _ : st)
        benchmark::DoNotOptimize(NevilleValue(scene.State, scene.Neville, SpeedTestAbscissa));
}
BENCHMARK(BM_NevilleValue)->Arg(5)->Arg(10);

// One whole loop step of the Newton measurement: evaluation, count, reading.
void BM_NewtonLoopStep(benchmark::State& st) {
    const Scene scene = Scattered(5);
    const TickClock& clock = SystemTickClock();
    std::int32_t count = 0;
    for (auto _ : st) {
        DiscardValue(NewtonValue(scene.State, scene.Newton, SpeedTestAbscissa));
        ++count;
        benchmark::DoNotOptimize(clock.Ticks());
    }
    benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_NewtonLoopStep);

// The whole speed test (about three seconds) with the counts it would show.
void BM_SpeedTest(benchmark::State& st) {
    Scene scene = Scattered(static_cast<int>(st.range(0)));
    SpeedTestCounts counts;
    for (auto _ : st)
        counts = RunSpeedTest(scene.State, scene.Neville, scene.Newton, SystemTickClock(), {});
    st.counters["Lagrange"] = counts.Lagrange;
    st.counters["Neville"] = counts.Neville;
    st.counters["Newton"] = counts.Newton;
}
BENCHMARK(BM_SpeedTest)->Arg(5)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kurvano

BENCHMARK_MAIN();
