#pragma once
// The plot renderer: the field with its grid, signature and vertex markers,
// the position readout, and the sampled curve on top. Every picture is a full
// redraw, RysujPole first and DrawCurve last: RedrawPlot.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"
#include "render/Canvas.h"
#include "render/PlotOverlays.h"
#include "render/ReadoutLabel.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kurvano {

// Geometry of the field drawing.
inline constexpr std::int32_t GridSpacing = 30;
inline constexpr std::int32_t SignatureLeft = 15;
inline constexpr std::int32_t SignatureTop = 260;
inline constexpr std::string_view Signature = "KVX";
inline constexpr std::int32_t MarkerRadius = 4;

// Horizontal gap between a vertex and its readout, and how far the readout's
// top sits above the vertex.
inline constexpr std::int32_t ReadoutGap = 10;
inline constexpr std::int32_t ReadoutRise = 7;

// Room for the longest readout text: "[255] (-2147483648,-2147483648)" is 31.
inline constexpr std::size_t ReadoutTextCapacity = 32;

// The readout text "[i] (X,Y)" in a fixed buffer, so that a hover update
// allocates nothing.
class ReadoutText {
public:
    ReadoutText(int index, Vertex vertex);
    std::string_view View() const { return {chars_.data(), length_}; }

private:
    std::array<char, ReadoutTextCapacity> chars_{};
    std::size_t length_ = 0;
};

// Clears the surface and draws background, grid, signature and markers (in
// table order), refreshing the readout on the way: through WriteVec when
// "Show Pos." is checked or no vertex is being dragged, otherwise the readout
// is emptied and ShownHoverIndex is set to ForceReadoutRewrite.
// With upwards, the readout gives y counted upwards from the bottom row.
void RysujPole(Canvas& canvas, ReadoutLabel& readout, PlotState& state, bool showPosChecked,
               bool upwards = false);

// Sets the readout for HoverIndex: empty (in place) for 0, otherwise the text
// of that entry 10 pixels right of the vertex, or 10 pixels left of it where
// the text would pass the plot's right edge.
// With upwards, the text gives y counted upwards from the bottom row (289 - Y);
// the place is the same.
void WriteVec(ReadoutLabel& readout, const PlotState& state, bool upwards = false);

// Draws the polyline in the method's colour (aqua for Lagrange, lime
// otherwise) up to the first point after the second whose X is 0.
void DrawCurve(Canvas& canvas, const CurvePolyline& polyline, InterpolationMethod method);

// The points DrawCurve draws through: the polyline up to its end mark, at
// least two of them (the first one the start, the last one not painted).
std::span<const Vertex> DrawnCurvePoints(const CurvePolyline& polyline);

// A full redraw: the field (RysujPole), then the method's curve sampled at
// the step (SampleCurve, which sorts the table) drawn over it (DrawCurve).
void RedrawPlot(Canvas& canvas, ReadoutLabel& readout, bool showPosChecked, PlotState& state,
                NevilleTable& neville, NewtonTable& newton, CurvePolyline& polyline,
                InterpolationMethod method, std::uint8_t step);

// The same redraw with the overlays that are on drawn beneath the curve, at
// the curve's step; with none on, exactly the redraw above.
void RedrawPlot(Canvas& canvas, ReadoutLabel& readout, bool showPosChecked, PlotState& state,
                NevilleTable& neville, NewtonTable& newton, CurvePolyline& polyline,
                InterpolationMethod method, std::uint8_t step, const PlotOverlays& overlays);

// The pen colour of a method's curve.
Colour CurveColour(InterpolationMethod method);

} // namespace kurvano
