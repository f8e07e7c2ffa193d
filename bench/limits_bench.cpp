// The curve and the drag step against the machine's own limits, in one run.
//
// Every division of the interpolation is an 80-bit x87 division that may not
// become a multiplication by a reciprocal, so the fastest a sample can be is
// its number of divisions times the divider's throughput. A drag step cannot
// be faster than its samples at that bound plus two copies of the plot
// picture (the redraw into it and the repaint out of it). This program
// measures the divider and the copy, then the sampler and the drag step, and
// prints each time with its ratio to that floor. Every figure is the best of
// ten short repetitions, the machine being shared.

#include "BenchApplication.h"
#include "DraggingWindow.h"
#include "curve/CurveSampler.h"
#include "curve/RandomVertices.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kurvano;

// Many short repetitions rather than a few long ones: on a shared machine
// the best of them is the one that found the machine quiet.
constexpr int Repetitions = 10;
constexpr double SecondsPerRepetition = 0.1;

// Work units per iteration, reported so that the summary can give the time
// of one unit (one division, one sample, one drag step).
void SetUnits(benchmark::State& bench, double unitsPerIteration) {
    bench.counters["units"] = unitsPerIteration;
}

// Independent divisions: sixteen quotients per round, none feeding another,
// each from a double divided in extended precision and stored as a double,
// as the sampler does.
void X87Division(benchmark::State& bench) {
    constexpr int count = 16;
    std::array<double, count> numerators{};
    std::array<double, count> divisors{};
    std::array<double, count> quotients{};
    for (int k = 0; k < count; ++k) {
        numerators[static_cast<std::size_t>(k)] = 123.456789 * (k + 1) - 1000.0;
        divisors[static_cast<std::size_t>(k)] = static_cast<double>(-3 * k - 7);
    }
    for (auto _ : bench) {
        benchmark::DoNotOptimize(numerators.data());
        for (std::size_t k = 0; k < count; ++k)
            quotients[k] = static_cast<double>(static_cast<long double>(numerators[k]) /
                                               static_cast<long double>(divisors[k]));
        benchmark::DoNotOptimize(quotients.data());
        benchmark::ClobberMemory();
    }
    SetUnits(bench, count);
}

// Dependent divisions: each quotient is the next divisor (q := 2 / q stays
// near 1.4), which gives the divider's latency.
void X87DivisionLatency(benchmark::State& bench) {
    constexpr int count = 16;
    long double q = 1.4L;
    const long double two = 2.0L;
    for (auto _ : bench) {
        for (int k = 0; k < count; ++k)
            q = two / q;
        benchmark::DoNotOptimize(q);
    }
    SetUnits(bench, count);
}

// One copy of the plot picture: 410 x 290 pixels of 4 bytes.
void PictureCopy(benchmark::State& bench) {
    constexpr std::size_t bytes = std::size_t{PlotWidth} * PlotHeight * 4;
    std::vector<unsigned char> from(bytes, 0x5a);
    std::vector<unsigned char> to(bytes);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    SetUnits(bench, 1);
}

// SampleCurve at step 1 over a random set of n vertices, per evaluated sample.
void SamplePerSample(benchmark::State& bench) {
    const auto method = static_cast<InterpolationMethod>(bench.range(0));
    const int n = static_cast<int>(bench.range(1));
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, n);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    SampleCurve(state, neville, newton, polyline, method, 1);
    const int samples = PolylineLength(polyline) - state.LiveCount();
    for (auto _ : bench) {
        SampleCurve(state, neville, newton, polyline, method, 1);
        benchmark::DoNotOptimize(polyline.Points.data());
        benchmark::ClobberMemory();
    }
    SetUnits(bench, samples);
}

// One drag step with its repaint, ten vertices: the pointer move as the plot
// receives it and the repaint of the window that follows.
void DragStepRepainted(benchmark::State& bench) {
    bench::DraggingWindow window(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)),
                                 true);
    // The pointer runs through a cycle of positions; the samples of one
    // cycle, counted before the timing, are those of every later one.
    double samples = 0;
    for (int k = 0; k < bench::DraggingWindow::Cycle; ++k) {
        window.Move();
        QCoreApplication::processEvents();
        samples += window.EvaluatedSamples();
    }
    for (auto _ : bench) {
        window.Move();
        QCoreApplication::processEvents();
    }
    SetUnits(bench, 1);
    bench.counters["samples"] = samples / bench::DraggingWindow::Cycle;
}

// The best repetition of each benchmark: nanoseconds per unit, the counters
// of that repetition, and the repetition itself for the table.
struct Best {
    double NanosecondsPerUnit = 0;
    std::map<std::string, double> Counters;
    benchmark::BenchmarkReporter::Run Shown;
};

// Keeps the best repetition of each benchmark, the repetitions arriving one
// by one in any order, and prints those at the end.
class BestOfReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue; // the aggregates of the repetitions: the best is all we show
            const double perIteration =
                run.real_accumulated_time / static_cast<double>(run.iterations);
            Best entry;
            for (const auto& [name, counter] : run.counters)
                entry.Counters[name] = counter.value;
            const double units = entry.Counters.count("units") ? entry.Counters["units"] : 1.0;
            entry.NanosecondsPerUnit = perIteration * 1e9 / units;
            entry.Shown = run;
            const auto [at, added] = results.try_emplace(run.benchmark_name(), entry);
            if (!added && entry.NanosecondsPerUnit < at->second.NanosecondsPerUnit)
                at->second = entry;
        }
    }

    void Finalize() override {
        // In the order of their names (the map's), each benchmark's
        // repetitions having come in random order.
        std::vector<Run> shown;
        for (const auto& [name, best] : results)
            shown.push_back(best.Shown);
        ConsoleReporter::ReportRuns(shown);
        ConsoleReporter::Finalize();
    }

    const Best* Find(const std::string& prefix) const {
        for (const auto& [name, entry] : results)
            if (name.rfind(prefix, 0) == 0)
                return &entry;
        return nullptr;
    }

private:
    std::map<std::string, Best> results;
};

const char* MethodName(int method) {
    return method == MethodLagrange ? "Lagrange" : "Neville";
}

// Divisions of one evaluation: n(n - 1) by Lagrange's formula, n(n - 1) / 2
// by Neville's scheme.
int DivisionsPerSample(int method, int n) {
    return method == MethodLagrange ? n * (n - 1) : n * (n - 1) / 2;
}

std::string SampleName(int method, int n) {
    return "SamplePerSample/method:" + std::to_string(method) + "/n:" + std::to_string(n) + "/";
}

std::string DragName(int precision, int method) {
    return "DragStepRepainted/precision:" + std::to_string(precision) +
           "/method:" + std::to_string(method) + "/";
}

void PrintSummary(const BestOfReporter& reporter) {
    const Best* division = reporter.Find("X87Division/");
    const Best* latency = reporter.Find("X87DivisionLatency/");
    const Best* copy = reporter.Find("PictureCopy/");
    if (division == nullptr || copy == nullptr) {
        std::printf("\nThe ratios need the X87Division and PictureCopy benchmarks.\n");
        return;
    }
    const double divisionNs = division->NanosecondsPerUnit;
    const double copyNs = copy->NanosecondsPerUnit;
    std::printf("\nMachine limits\n");
    std::printf("  x87 division, independent: %7.3f ns each", divisionNs);
    if (latency != nullptr)
        std::printf(" (latency %.3f ns)", latency->NanosecondsPerUnit);
    std::printf("\n  copy of the plot picture:  %7.3f us (410 x 290 x 4 bytes, memcpy)\n",
                copyNs / 1000.0);

    std::printf("\nSampleCurve at step 1, per sample (bound: divisions x division time)\n");
    for (const int method : {0, 1})
        if (const Best* plain = reporter.Find(SampleName(method, 1)))
            std::printf("  %-8s   1  no division: %.1f ns, the sampler's own work per sample\n",
                        MethodName(method), plain->NanosecondsPerUnit);
    std::printf("  %-8s  %2s  %9s  %10s  %10s  %6s  %5s\n", "method", "n", "divisions", "time ns",
                "bound ns", "ratio", "goal");
    for (const int n : {5, 10})
        for (const int method : {0, 1}) {
            const Best* sample = reporter.Find(SampleName(method, n));
            if (sample == nullptr)
                continue;
            const int divisions = DivisionsPerSample(method, n);
            const double bound = divisions * divisionNs;
            std::printf("  %-8s  %2d  %9d  %10.1f  %10.1f  %6.2f  %5.1f\n", MethodName(method), n,
                        divisions, sample->NanosecondsPerUnit, bound,
                        sample->NanosecondsPerUnit / bound, n == 10 ? 1.3 : 1.5);
        }

    std::printf("\nDrag step with its repaint, ten vertices "
                "(floor: two picture copies + samples x divisions x division time)\n");
    std::printf("  %-8s  %9s  %7s  %8s  %8s  %6s  %5s\n", "method", "precision", "samples",
                "time us", "floor us", "ratio", "goal");
    for (const int method : {0, 1})
        for (const int precision : {10, 1}) {
            const Best* drag = reporter.Find(DragName(precision, method));
            if (drag == nullptr)
                continue;
            const auto found = drag->Counters.find("samples");
            const double samples = found == drag->Counters.end() ? 0.0 : found->second;
            const double floor = 2 * copyNs + samples * DivisionsPerSample(method, 10) * divisionNs;
            std::printf("  %-8s  %9d  %7.1f  %8.2f  %8.2f  %6.2f  %5.1f\n", MethodName(method),
                        precision, samples, drag->NanosecondsPerUnit / 1000.0, floor / 1000.0,
                        drag->NanosecondsPerUnit / floor, precision == 10 ? 1.5 : 1.3);
        }
}

void Register() {
    benchmark::RegisterBenchmark("X87Division", X87Division)
        ->Repetitions(Repetitions)
        ->MinTime(SecondsPerRepetition);
    benchmark::RegisterBenchmark("X87DivisionLatency", X87DivisionLatency)
        ->Repetitions(Repetitions)
        ->MinTime(SecondsPerRepetition);
    benchmark::RegisterBenchmark("PictureCopy", PictureCopy)
        ->Repetitions(Repetitions)
        ->MinTime(SecondsPerRepetition);
    benchmark::RegisterBenchmark("SamplePerSample", SamplePerSample)
        ->ArgNames({"method", "n"})
        ->ArgsProduct({{0, 1}, {1, 5, 10}})
        ->Repetitions(Repetitions)
        ->MinTime(SecondsPerRepetition)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DragStepRepainted", DragStepRepainted)
        ->ArgNames({"precision", "method"})
        ->ArgsProduct({{10, 1}, {0, 1}})
        ->Repetitions(Repetitions)
        ->MinTime(SecondsPerRepetition)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    const auto app = kurvano::MakeBenchApplication(argc, argv);
    // The repetitions of all benchmarks in random order, so that a busy spell
    // of the machine spoils a few repetitions of each rather than all of
    // one; a flag given on the command line still wins.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Register();
    BestOfReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
