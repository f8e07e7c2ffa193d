// One drag step with ten vertices, at Precision 10 (the start-up value) and
// at 1 (best): the move handler's whole work, the redraw of field, markers,
// readout and curve included. Three views of it: the handler alone; the
// mouse event as the plot receives it; and the event followed by the repaint
// of the window's backing store, everything a move costs before the screen.

#include "main/EngineState.h"
#include "main/TForm1.h"
#include "platform/PlotWidget.h"
#include "platform/RadioGroup.h"
#include "platform/SpinEdit.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

using namespace kurvano;

class NoonClock final : public TimeOfDayClock {
public:
    TimeOfDay NowUtc() const override { return {12, 0, 0, 0}; }
};

// The window with ten vertices, vertex 4 grabbed (and under the pointer, so
// that the readout follows it), with the Precision and method given.
struct DraggingWindow {
    DraggingWindow(const benchmark::State& bench, bool shown) {
        if (shown) {
            form.show();
            QCoreApplication::processEvents();
        }
        PlotState& plot = engine.Plot;
        const Vertex vertices[] = {{30, 189},  {56, 184},  {70, 156},  {133, 80},  {194, 157},
                                   {228, 200}, {264, 190}, {285, 165}, {354, 120}, {380, 178}};
        SetVertices(plot, vertices);
        form.SpinEdit2->SetValue(static_cast<int>(bench.range(0)));
        form.RadioGroup1->SetItemIndex(static_cast<int>(bench.range(1)));
        form.RysujPole();
        form.Interpolate(0);
        plot.HoverIndex = 4;
        plot.DragIndex = 4;
        QCoreApplication::processEvents();
    }

    // The pointer positions of the drag: back and forth inside the bounds of
    // vertex 4 (x 79 ... 185), so that every step draws a new curve.
    QPointF Next() {
        n = (n + 1) % 64;
        return {90.0 + n, 40.0 + 3 * n};
    }

    // One pointer move with the left button held, as the plot receives it.
    void Move() {
        PlotWidget* plot = form.Image1;
        const QPointF at = Next();
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }

    EngineState engine;
    NoonClock clock;
    TForm1 form{engine, clock};
    int n = 0;
};

void DragStepHandler(benchmark::State& bench) {
    DraggingWindow window(bench, false);
    for (auto _ : bench) {
        const QPointF at = window.Next();
        window.form.Image1MouseMove(Qt::LeftButton, static_cast<std::int32_t>(at.x()),
                                    static_cast<std::int32_t>(at.y()));
        benchmark::DoNotOptimize(window.engine.Polyline.Points.data());
    }
}

void DragStepEvent(benchmark::State& bench) {
    DraggingWindow window(bench, true);
    for (auto _ : bench)
        window.Move();
}

void DragStepRepainted(benchmark::State& bench) {
    DraggingWindow window(bench, true);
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
