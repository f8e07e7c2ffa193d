// A drag step with its repaint (as drag_bench's DragStepRepainted) with the
// Working window closed and open beside the main window, at Precision 10 and
// 1, over the ten vertices of the drag benchmark and over three, where the
// window follows every step (with ten, a step of the window costs more than
// its budget, and after the first step of a drag it waits for the drop).

#include "DraggingWindow.h"
#include "working/WorkingWindow.h"

#include <benchmark/benchmark.h>

namespace {

using kurvano::bench::DraggingWindow;

void DragStepWithWorkingWindow(benchmark::State& bench) {
    DraggingWindow window(static_cast<int>(bench.range(0)), 0, true);
    const bool three = bench.range(1) == 3;
    if (three) {
        // Vertex 2 of three, grabbed; the drag's positions lie within its bounds.
        const kurvano::Vertex vertices[] = {{30, 189}, {133, 80}, {380, 178}};
        kurvano::SetVertices(window.engine.Plot, vertices);
        window.engine.Plot.HoverIndex = 2;
        window.engine.Plot.DragIndex = 2;
    }
    kurvano::WorkingWindow working(window.form.Session());
    if (bench.range(2) != 0) {
        window.form.SetWorkingView(&working);
        working.show();
        QCoreApplication::processEvents();
    }
    for (auto _ : bench) {
        window.Move();
        QCoreApplication::processEvents();
    }
    window.form.SetWorkingView(nullptr);
}

// Arguments: Precision, vertices, the Working window (0 closed, 1 open).
void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"precision", "vertices", "working"});
    for (const int vertices : {10, 3})
        for (const int precision : {10, 1})
            for (const int working : {0, 1})
                b->Args({precision, vertices, working});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(DragStepWithWorkingWindow)->Apply(Cases);

} // namespace
