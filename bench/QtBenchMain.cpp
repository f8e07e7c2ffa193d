// Google Benchmark entry for programs that need a QApplication.
#include "BenchApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const auto app = kurvano::MakeBenchApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
