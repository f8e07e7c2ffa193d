#pragma once
// Curves drawn over the field beneath the curve, to show how the methods
// build it: Lagrange's terms y_k l_k(x), each in a faint colour of its own,
// and the Newton form's partial sums p_0, p_1, ..., p_(n-2) (p_(n-1) is the
// curve itself). Off by default; with both off the picture is the plain one.
// They are sampled at the curve's step, at the sampler's abscissae, rounded
// and drawn as the curve is.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"
#include "render/Canvas.h"
#include "render/Colours.h"

#include <cstdint>

namespace kurvano {

struct PlotOverlays {
    bool BasisTerms = false; // y_k l_k(x), one curve a vertex
    bool NewtonSums = false; // p_0 ... p_(n-2)
    // Not a curve: the readout's y counted upwards from the bottom row (the
    // mathematical orientation of the Working view); the picture is the same.
    bool UpwardsReadout = false;
    friend bool operator==(const PlotOverlays&, const PlotOverlays&) = default;
    bool Any() const { return BasisTerms || NewtonSums; }
};

// The colour of the k-th vertex's term and of the partial sum p_m (0-based):
// ten faint colours, distinct from each other and from the curves'.
Colour BasisTermColour(int k);
Colour NewtonSumColour(int m);

// Which overlay curve: Lagrange's term of vertex Index, or the partial sum
// p_Index.
enum class OverlayCurve : std::uint8_t { BasisTerm, NewtonSum };

// Samples one overlay curve into the polyline over the sorted table and the
// Newton form of the last sampling: the abscissae 10, 10 + step, ..., 400
// (the sampler's, without the vertices spliced in), the values rounded as
// the sampler rounds them.
void SampleOverlay(const PlotState& state, const NewtonTable& newton, OverlayCurve curve, int index,
                   std::uint8_t step, CurvePolyline& polyline);

// Draws the overlays that are on, at the step, over the table as the last
// SampleCurve left it (sorted, its Newton form built); polyline is scratch.
void DrawOverlays(Canvas& canvas, const PlotState& state, const NewtonTable& newton,
                  const PlotOverlays& overlays, std::uint8_t step, CurvePolyline& polyline);

} // namespace kurvano
