#include "session/PlotFigures.h"

#include "curve/CurveSampler.h"
#include "exact/ExactPolynomial.h"
#include "exact/Formula.h"
#include "exact/RationalText.h"
#include "render/PlotRenderer.h"
#include "render/ReadoutLabel.h"
#include "render/SvgCanvas.h"
#include "session/WorksheetContent.h"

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

// The middle and half the width of the field: pgfplots evaluates the
// polynomial in t = (x - 205) / 195, which runs over -1 ... 1, so that its
// few significant digits are not lost to the large powers of x.
constexpr int ExpressionMiddle = (FieldLeft + FieldRight) / 2;
constexpr int ExpressionHalfWidth = (FieldRight - FieldLeft) / 2;

// The coefficients of p(middle + half t) in t, from those of p(x), exactly:
// Horner's scheme on polynomials in t.
std::vector<Rational> InShiftedVariable(const std::vector<Rational>& coefficients) {
    std::vector<Rational> shifted;
    const Rational middle(ExpressionMiddle);
    const Rational half(ExpressionHalfWidth);
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        // shifted = shifted * (middle + half t) + c_k
        std::vector<Rational> next(shifted.size() + 1, Rational(0));
        for (std::size_t j = 0; j < shifted.size(); ++j) {
            next[j] += shifted[j] * middle;
            next[j + 1] += shifted[j] * half;
        }
        next[0] += coefficients[k];
        shifted = std::move(next);
    }
    return shifted;
}

} // namespace

std::string PgfExpression(std::span<const Vertex> vertices) {
    const std::vector<Rational> t = InShiftedVariable(InterpolatingCoefficients(vertices));
    if (t.empty())
        return {};
    const std::string variable = "((x-" + std::to_string(ExpressionMiddle) + ")/" +
                                 std::to_string(ExpressionHalfWidth) + ")";
    // c0+t*(c1+t*(c2+...)), each coefficient in parentheses for its sign.
    std::string expression;
    std::string closing;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (k > 0)
            expression += "+" + variable + "*(";
        expression += "(" + DecimalText(t[k]) + ")";
        if (k > 0)
            closing += ")";
    }
    return expression + closing;
}

PlotFigure DrawPlotFigure(Canvas& canvas, std::span<const Vertex> vertices,
                          InterpolationMethod method, std::uint8_t step,
                          const PlotOverlays& overlays) {
    const auto scratch = std::make_unique<Scratch>();
    SetVertices(scratch->State, vertices);
    NoReadout readout;
    RedrawPlot(canvas, readout, true, scratch->State, scratch->Neville, scratch->Newton,
               scratch->Polyline, method, step, overlays);

    PlotFigure figure;
    figure.Method = method;
    const PlotState& state = scratch->State;
    figure.Vertices.assign(state.VertexTable.begin(),
                           state.VertexTable.begin() + state.VertexCount);
    const std::span<const Vertex> drawn = DrawnCurvePoints(scratch->Polyline);
    figure.Samples.assign(drawn.begin(), drawn.end());
    figure.Formulas.push_back(ExactFormula(figure.Vertices).Written);
    figure.ExactExpression = PgfExpression(figure.Vertices);
    return figure;
}

PlotFigure PlotFigureOf(std::span<const Vertex> vertices, InterpolationMethod method,
                        std::uint8_t step) {
    NoCanvas canvas;
    return DrawPlotFigure(canvas, vertices, method, step);
}

std::string PlotSvg(std::span<const Vertex> vertices, InterpolationMethod method, std::uint8_t step,
                    const PlotOverlays& overlays) {
    SvgCanvas canvas;
    DrawPlotFigure(canvas, vertices, method, step, overlays);
    return canvas.Document();
}

std::string PlotTikz(std::span<const Vertex> vertices, InterpolationMethod method,
                     const TikzOptions& options, Orientation orientation, std::uint8_t step) {
    PlotFigure figure = PlotFigureOf(vertices, method, step);
    figure.Orient = orientation;
    // The caption counts y as the axis does.
    if (orientation != Orientation::Screen) {
        WorksheetChoice choice;
        choice.Orient = orientation;
        figure.Formulas = WorksheetFormulas(vertices, choice);
    }
    return TikzFigure(figure, options);
}

} // namespace kurvano
