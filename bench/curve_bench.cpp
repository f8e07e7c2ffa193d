// Evaluations per second of the three methods, and one curve sampling.
#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "curve/RandomVertices.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kurvano;

// Each call starts from the same StartupSeed, so for a given count the three methods are timed on
// the same vertices.
PlotState SortedSet(int count) {
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, count);
    SortVertices(state);
    return state;
}

void BM_LagrangeValue(benchmark::State& bench) {
    const PlotState state = SortedSet(static_cast<int>(bench.range(0)));
    double x = 10.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(LagrangeValue(state, x));
        // Steps x through 10, 11, ... 400 and then back to 10, a cycle of 391 abscissas, so the
        // time is averaged over the range rather than taken at one point.
        x = x < 400.0 ? x + 1.0 : 10.0;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_NevilleValue(benchmark::State& bench) {
    const PlotState state = SortedSet(static_cast<int>(bench.range(0)));
    // Declared outside the loop so that its construction is not timed; each evaluation reuses it.
    NevilleTable table;
    double x = 10.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(NevilleValue(state, table, x));
        x = x < 400.0 ? x + 1.0 : 10.0;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_NewtonValue(benchmark::State& bench) {
    const PlotState state = SortedSet(static_cast<int>(bench.range(0)));
    NewtonTable newton;
    // Built once before timing: the vertices stay fixed, so one table serves each x, and the
    // figure leaves out the cost of building it.
    BuildNewtonTable(state, newton);
    double x = 10.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(NewtonValue(state, newton, x));
        x = x < 400.0 ? x + 1.0 : 10.0;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_SampleCurve(benchmark::State& bench) {
    PlotState state = SortedSet(10);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    // Argument 0 is the step and argument 1 the method, the order that ArgNames and Args follow at
    // registration.
    const auto method = static_cast<InterpolationMethod>(bench.range(1));
    for (auto _ : bench) {
        SampleCurve(state, neville, newton, polyline, method,
                    static_cast<std::uint8_t>(bench.range(0)));
        benchmark::DoNotOptimize(polyline.Points.data());
    }
}

BENCHMARK(BM_LagrangeValue)->Arg(1)->Arg(5)->Arg(10);
BENCHMARK(BM_NevilleValue)->Arg(1)->Arg(5)->Arg(10);
BENCHMARK(BM_NewtonValue)->Arg(1)->Arg(5)->Arg(10);
// Crosses steps 1 and 10 with methods 0 (Lagrange) and 1 (Neville).
BENCHMARK(BM_SampleCurve)
    ->ArgNames({"step", "method"})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
