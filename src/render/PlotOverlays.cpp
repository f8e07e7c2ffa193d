/*
 * Evaluates each switched-on overlay curve along the field's columns and strokes it in a faint
 * colour of its own. DrawOverlays runs the loop: SampleOverlay overwrites the one shared polyline,
 * then DrawPolyline strokes it before the next curve takes its place. The table and the Newton
 * form are only read here, so the curve's sampling has to come first.
 */
#include "render/PlotOverlays.h"

#include "curve/OverlayValues.h"

#include <array>
#include <cstddef>
#include <span>

namespace kurvano {

namespace {

// Ten hues at a little under half strength: on the black field they stay
// behind the bright curve and the markers, and no two are alike.
constexpr std::array<Colour, MaxVertices> FaintColours{{
    {150, 60, 60},
    {150, 110, 40},
    {130, 130, 40},
    {70, 140, 50},
    {40, 130, 110},
    {50, 100, 160},
    {90, 70, 170},
    {140, 60, 150},
    {160, 80, 110},
    {110, 110, 110},
}};

// Shortens the last step so that the right edge is always sampled. With step 7, 395 goes to 402
// and is pulled back to 400; the next call gives 407, which is left alone and ends SampleOverlay's
// loop.
std::int32_t Advance(std::int32_t x, std::int32_t step) {
    x += step;
    if (x > FieldRight && x < FieldRight + step)
        x = FieldRight;
    return x;
}

void DrawPolyline(Canvas& canvas, const CurvePolyline& polyline, Colour colour) {
    const int length = PolylineLength(polyline);
    if (length == 0)
        return;
    canvas.SetPenColour(colour);
    const auto& points = polyline.Points;
    canvas.MoveTo(points[0].X, points[0].Y);
    canvas.PolylineTo(std::span(points).subspan(1, static_cast<std::size_t>(length - 1)));
}

} // namespace

Colour BasisTermColour(int k) {
    return FaintColours[static_cast<std::size_t>(k) % FaintColours.size()];
}

// The partial sums take the colours from the other end, so that p_0 and the
// first vertex's term differ when both are shown.
Colour NewtonSumColour(int m) {
    // Counts from the back: m = 0 takes entry 9, m = 1 entry 8.
    return FaintColours[FaintColours.size() - 1 -
                        static_cast<std::size_t>(m) % FaintColours.size()];
}

void SampleOverlay(const PlotState& state, const NewtonTable& newton, OverlayCurve curve, int index,
                   std::uint8_t step, CurvePolyline& polyline) {
    polyline.Points.fill(Vertex{});
    // A step of 0 would never leave FieldLeft and would fill the polyline with one abscissa.
    const std::int32_t s = step == 0 ? 1 : step;
    std::size_t c = 0;
    for (std::int32_t x = FieldLeft; x != FieldRight + s && c < polyline.Points.size();
         x = Advance(x, s)) {
        const double at = static_cast<double>(x);
        // The index counts from 0, but the Lagrange term is asked for by the vertex's number from
        // 1.
        const double value = curve == OverlayCurve::BasisTerm
                                 ? LagrangeTermValue(state, index + 1, at)
                                 : NewtonPartialValue(state, newton, index, at);
        polyline.Points[c++] = {x, SaturateToInt32(RoundToInt64(value))};
    }
}

void DrawOverlays(Canvas& canvas, const PlotState& state, const NewtonTable& newton,
                  const PlotOverlays& overlays, std::uint8_t step, CurvePolyline& polyline) {
    const int n = state.LiveCount();
    if (overlays.NewtonSums) {
        // Stops one short of the curve itself: four vertices give p_0 to p_2, a single vertex
        // none.
        for (int m = 0; m + 1 < n; ++m) {
            SampleOverlay(state, newton, OverlayCurve::NewtonSum, m, step, polyline);
            DrawPolyline(canvas, polyline, NewtonSumColour(m));
        }
    }
    if (overlays.BasisTerms) {
        for (int k = 0; k < n; ++k) {
            SampleOverlay(state, newton, OverlayCurve::BasisTerm, k, step, polyline);
            DrawPolyline(canvas, polyline, BasisTermColour(k));
        }
    }
}

} // namespace kurvano
