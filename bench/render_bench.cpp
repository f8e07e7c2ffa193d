// One full redraw of the plot, as on every pointer move of a drag: the field
// (RysujPole, with the readout), the sampling and the curve (DrawCurve), with
// ten vertices at step 1 and at the default drag step 10.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"
#include "picture/PlotPicture.h"
#include "picture/PositionReadout.h"
#include "render/PixelPicture.h"
#include "render/PlotRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kurvano;

PlotState TenVertices() {
    PlotState state;
    const Vertex vertices[] = {{30, 189},  {56, 184},  {70, 156},  {133, 80},  {194, 157},
                               {228, 200}, {264, 190}, {285, 165}, {354, 120}, {380, 178}};
    SetVertices(state, vertices);
    state.HoverIndex = 4;
    state.DragIndex = 4;
    return state;
}

void FullRedraw(benchmark::State& bench) {
    const auto step = static_cast<std::uint8_t>(bench.range(0));
    PlotState state = TenVertices();
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PlotPicture picture;
    PositionReadout readout;
    for (auto _ : bench) {
        RedrawPlot(picture, readout, true, state, neville, newton, polyline, MethodLagrange, step);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(FullRedraw)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same redraw into the plain pixel picture without a readout, as a
// front end without the toolkit draws it.
void FullRedrawPlain(benchmark::State& bench) {
    const auto step = static_cast<std::uint8_t>(bench.range(0));
    PlotState state = TenVertices();
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PixelPicture picture;
    NoReadout readout;
    for (auto _ : bench) {
        RedrawPlot(picture, readout, true, state, neville, newton, polyline, MethodLagrange, step);
        benchmark::DoNotOptimize(picture.Pixels());
        benchmark::DoNotOptimize(picture.TakeChanges());
    }
}
BENCHMARK(FullRedrawPlain)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
