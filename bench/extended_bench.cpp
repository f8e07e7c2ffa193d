// The software extended type against the x87: the full curve (SampleCurve at
// step 1) by both back ends and the ratio of their times, and a long seeded
// comparison of single operations, bit for bit.
#include "ExtendedOperands.h"
#include "FullCurve.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using benchcurve::FullCurve;

constexpr int Repetitions = 10;
constexpr double SecondsPerRepetition = 0.1;

void FullCurveRun(benchmark::State& bench, std::unique_ptr<FullCurve> curve) {
    for (auto _ : bench)
        benchmark::DoNotOptimize(curve->Sample());
}

// Both back ends must draw the same curve; a benchmark of a wrong one would
// mean nothing.
bool SameCurves(int method, int n) {
    return benchcurve::MakeX87FullCurve(method, n)->Sample() ==
           benchcurve::MakeSoftFullCurve(method, n)->Sample();
}

// Operations per iteration of the comparison; ten iterations make 10^7.
constexpr int OperationsPerRound = 1000000;
long long comparedOperations = 0;
long long mismatchedOperations = 0;

void SoftAgainstX87(benchmark::State& bench) {
    using namespace kurvano::extended_operands;
    // One sequence over all repetitions (--benchmark_repetitions=10 makes
    // 10^8 operations), seeded apart from the test's.
    static OperandSource source(4711);
    for (auto _ : bench) {
        for (int k = 0; k < OperationsPerRound; ++k) {
            const Operation op = source.NextOperation();
            const OperandPair a = NextOperand(source);
            OperandPair b = NextOperand(source);
            if (op == Operation::Divide && b.X87 == 0)
                b = {7.0L, kurvano::SoftExtended(7)};
            if (!SameResult(Apply(op, a.X87, b.X87), Apply(op, a.Soft, b.Soft))) {
                if (++mismatchedOperations <= 10)
                    std::printf("mismatch: operation %d on %La and %La\n", static_cast<int>(op),
                                a.X87, b.X87);
            }
        }
        comparedOperations += OperationsPerRound;
    }
    if (mismatchedOperations > 0)
        bench.SkipWithError("the software type differs from the x87");
}

// The best repetition of each benchmark, in nanoseconds per iteration.
class BestOfReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double ns =
                    run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
                const auto [at, added] = best.try_emplace(run.benchmark_name(), ns);
                if (!added && ns < at->second)
                    at->second = ns;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> best;
};

std::string CurveName(const char* backEnd, int method, int n) {
    return std::string("FullCurve") + backEnd + "/method:" + std::to_string(method) +
           "/n:" + std::to_string(n) + "/";
}

double Find(const BestOfReporter& reporter, const std::string& prefix) {
    for (const auto& [name, ns] : reporter.best)
        if (name.rfind(prefix, 0) == 0)
            return ns;
    return 0;
}

void PrintSummary(const BestOfReporter& reporter) {
    std::printf("\nFull curve at step 1, software back end against the x87 (best of %d)\n",
                Repetitions);
    std::printf("  %-8s  %2s  %9s  %9s  %6s  %5s\n", "method", "n", "x87 us", "soft us", "ratio",
                "goal");
    for (const int n : {5, 10})
        for (const int method : {0, 1}) {
            const double x87 = Find(reporter, CurveName("X87", method, n));
            const double soft = Find(reporter, CurveName("Soft", method, n));
            if (x87 > 0 && soft > 0)
                std::printf("  %-8s  %2d  %9.1f  %9.1f  %6.2f  %5.1f\n",
                            method == 0 ? "Lagrange" : "Neville", n, x87 / 1000, soft / 1000,
                            soft / x87, 6.0);
        }
    if (comparedOperations > 0)
        std::printf("\nSoftware type against the x87: %lld operations, %lld differ\n",
                    comparedOperations, mismatchedOperations);
}

} // namespace

int main(int argc, char** argv) {
    // The repetitions of both back ends in random order, so that a busy spell
    // of the machine spoils a few of each rather than all of one; a flag given
    // on the command line still wins.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    for (const int n : {5, 10})
        for (const int method : {0, 1}) {
            if (!SameCurves(method, n)) {
                std::printf("The back ends draw different curves (method %d, n = %d)\n", method, n);
                return 1;
            }
            for (const bool soft : {false, true}) {
                const std::string name = CurveName(soft ? "Soft" : "X87", method, n);
                benchmark::RegisterBenchmark(
                    name.substr(0, name.size() - 1).c_str(),
                    [soft, method, n](benchmark::State& bench) {
                        FullCurveRun(bench, soft ? benchcurve::MakeSoftFullCurve(method, n)
                                                 : benchcurve::MakeX87FullCurve(method, n));
                    })
                    ->Repetitions(Repetitions)
                    ->MinTime(SecondsPerRepetition)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    benchmark::RegisterBenchmark("SoftAgainstX87", SoftAgainstX87)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    BestOfReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return mismatchedOperations > 0 ? 1 : 0;
}
