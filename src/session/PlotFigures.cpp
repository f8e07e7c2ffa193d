#include "session/PlotFigures.h"

#include "curve/CurveSampler.h"
#include "exact/Formula.h"
#include "render/PlotRenderer.h"
#include "render/ReadoutLabel.h"
#include "render/SvgCanvas.h"

#include <memory>

namespace kurvano {

namespace {

// A canvas that draws nothing: for the figure's content alone.
class NoCanvas final : public Canvas {
public:
    void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void SetPenColour(Colour) override {}
    void SetBrush(Colour, BrushStyle) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}
    void PolylineTo(std::span<const Vertex>) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void SetFontColour(Colour) override {}
    void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
    std::int32_t TextWidth(std::string_view) const override { return 0; }
};

// The sampler's tables are large: on the heap, not on a small stack.
struct Scratch {
    PlotState State;
    NevilleTable Neville;
    NewtonTable Newton;
    CurvePolyline Polyline;
};

} // namespace

PlotFigure DrawPlotFigure(Canvas& canvas, std::span<const Vertex> vertices,
                          InterpolationMethod method, std::uint8_t step) {
    const auto scratch = std::make_unique<Scratch>();
    SetVertices(scratch->State, vertices);
    NoReadout readout;
    RedrawPlot(canvas, readout, true, scratch->State, scratch->Neville, scratch->Newton,
               scratch->Polyline, method, step);

    PlotFigure figure;
    figure.Method = method;
    const PlotState& state = scratch->State;
    figure.Vertices.assign(state.VertexTable.begin(),
                           state.VertexTable.begin() + state.VertexCount);
    const std::span<const Vertex> drawn = DrawnCurvePoints(scratch->Polyline);
    figure.Samples.assign(drawn.begin(), drawn.end());
    figure.Formulas.push_back(ExactFormula(figure.Vertices).Written);
    return figure;
}

PlotFigure PlotFigureOf(std::span<const Vertex> vertices, InterpolationMethod method,
                        std::uint8_t step) {
    NoCanvas canvas;
    return DrawPlotFigure(canvas, vertices, method, step);
}

std::string PlotSvg(std::span<const Vertex> vertices, InterpolationMethod method,
                    std::uint8_t step) {
    SvgCanvas canvas;
    DrawPlotFigure(canvas, vertices, method, step);
    return canvas.Document();
}

std::string PlotTikz(std::span<const Vertex> vertices, InterpolationMethod method,
                     const TikzOptions& options, PlotOrientation orientation, std::uint8_t step) {
    PlotFigure figure = PlotFigureOf(vertices, method, step);
    figure.Orientation = orientation;
    return TikzFigure(figure, options);
}

} // namespace kurvano
