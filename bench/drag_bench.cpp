// One drag step with ten vertices, at Precision 10 (the start-up value) and
// at 1 (best): the move handler's whole work, the redraw of field, markers,
// readout and curve included. Three views of it: the handler alone; the
// mouse event as the plot receives it; and the event followed by the repaint
// of the window's backing store, everything a move costs before the screen.

#include "DraggingWindow.h"

#include <benchmark/benchmark.h>

namespace {

using kurvano::bench::DraggingWindow;

DraggingWindow WindowFor(const benchmark::State& bench, bool shown) {
    return DraggingWindow(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)),
                          shown);
}

void DragStepHandler(benchmark::State& bench) {
    DraggingWindow window = WindowFor(bench, false);
    for (auto _ : bench) {
        const QPointF at = window.Next();
        window.form.Image1MouseMove(Qt::LeftButton, static_cast<std::int32_t>(at.x()),
                                    static_cast<std::int32_t>(at.y()));
        benchmark::DoNotOptimize(window.engine.Polyline.Points.data());
    }
}

void DragStepEvent(benchmark::State& bench) {
    DraggingWindow window = WindowFor(bench, true);
    for (auto _ : bench)
        window.Move();
}

void DragStepRepainted(benchmark::State& bench) {
    DraggingWindow window = WindowFor(bench, true);
    for (auto _ : bench) {
        window.Move();
        QCoreApplication::processEvents();
    }
}

// Arguments: Precision, method (0 Lagrange, 1 Neville).
void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"precision", "method"});
    for (const int method : {0, 1})
        for (const int precision : {10, 1})
            b->Args({precision, method});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(DragStepHandler)->Apply(Cases);
BENCHMARK(DragStepEvent)->Apply(Cases);
BENCHMARK(DragStepRepainted)->Apply(Cases);

} // namespace
