/*
 * Paints a whole picture from the back to the front: field, markers, any overlays, then the curve.
 * RysujPole does the first part and places the readout on the way, so both use the table as it
 * stands before SampleCurve sorts it. The sampling then fills the polyline and the Newton form
 * that the later drawing reads. Colours and the current position are state of the canvas, carried
 * from one helper to the next.
 */
#include "render/PlotRenderer.h"

#include <charconv>
#include <span>

namespace kurvano {

namespace {

// Appends the decimal text of value at out; returns the new end.
char* AppendNumber(char* out, char* end, std::int64_t value) {
    return std::to_chars(out, end, value).ptr;
}

// Does not check for room: ReadoutTextCapacity has to cover the longest text the constructor can
// build.
char* AppendChar(char* out, char c) {
    *out = c;
    return out + 1;
}

void DrawGrid(Canvas& canvas) {
    canvas.SetPenColour(clGray);
    // Both edges get a line because the spacing divides the field: from x = 10, 13 steps of 30 end
    // at 400.
    for (std::int32_t x = FieldLeft; x <= FieldRight; x += GridSpacing) {
        canvas.MoveTo(x, FieldTop);
        canvas.LineTo(x, FieldBottom);
    }
    for (std::int32_t y = FieldTop; y <= FieldBottom; y += GridSpacing) {
        canvas.MoveTo(FieldLeft, y);
        canvas.LineTo(FieldRight, y);
    }
}

// Black, the grid and the signature: the same on every redraw, so a surface
// may keep it and copy it back.
void DrawField(Canvas& canvas) {
    // Nothing here may depend on the plot's state, since DrawFixed may put back an earlier result
    // instead of calling this again.
    canvas.SetBrush(clBlack, bsSolid);
    canvas.FillRect(0, 0, PlotWidth, PlotHeight);
    DrawGrid(canvas);
    canvas.SetFontColour(clWhite);
    canvas.TextOut(SignatureLeft, SignatureTop, Signature);
}

void DrawMarkers(Canvas& canvas, const PlotState& state) {
    // Sets only the pen; the brush is the solid black one that DrawField chose.
    canvas.SetPenColour(clYellow);
    for (int k = 1; k <= state.LiveCount(); ++k) {
        const Vertex v = state.Entry(k);
        // The box's right and bottom ends are exclusive, as in RasterEllipse: a vertex at x = 100
        // gets columns 96 to 103.
        canvas.Ellipse(v.X - MarkerRadius, v.Y - MarkerRadius, v.X + MarkerRadius,
                       v.Y + MarkerRadius);
    }
}

} // namespace

// Writes the pieces one after another, each helper returning where the next begins. Index 3 at
// (120, 45) gives "[3] (120,45)", so length_ is 12; the length, not a terminator, ends the text.
ReadoutText::ReadoutText(int index, Vertex vertex) {
    char* const begin = chars_.data();
    char* const end = begin + chars_.size();
    char* out = AppendChar(begin, '[');
    out = AppendNumber(out, end, index);
    out = AppendChar(out, ']');
    out = AppendChar(out, ' ');
    out = AppendChar(out, '(');
    out = AppendNumber(out, end, vertex.X);
    out = AppendChar(out, ',');
    out = AppendNumber(out, end, vertex.Y);
    out = AppendChar(out, ')');
    length_ = static_cast<std::size_t>(out - begin);
}

void RysujPole(Canvas& canvas, ReadoutLabel& readout, PlotState& state, bool showPosChecked,
               bool upwards) {
    canvas.DrawFixed(DrawField);

    if (showPosChecked || state.DragIndex == 0) {
        WriteVec(readout, state, upwards);
    } else {
        readout.SetText({});
        state.ShownHoverIndex = ForceReadoutRewrite;
    }

    // Comes after the field, which would cover the markers; where two overlap, the later entry
    // lies on top.
    DrawMarkers(canvas, state);
}

void WriteVec(ReadoutLabel& readout, const PlotState& state, bool upwards) {
    const int index = state.HoverIndex;
    // An index beyond the table names no vertex.
    if (index == 0 || index > MaxVertices) {
        readout.SetText({});
        return;
    }
    const Vertex v = state.Entry(index);
    // Counted upwards, the bottom row is 0 (a vertex lies in the field, so
    // that the turned ordinate cannot overflow).
    const ReadoutText text(index, upwards ? Vertex{v.X, PlotHeight - 1 - v.Y} : v);

    // 64-bit, so that a vertex at the far end of the coordinate range cannot
    // overflow the comparison.
    readout.SetTop(static_cast<std::int32_t>(std::int64_t{v.Y} - ReadoutRise));
    // Measures the new text, not the one the label still shows, because the side is chosen by its
    // width. At x = 350 a width of 50 ends exactly at 410 and stays on the right; a width of 60
    // would reach 420, so the left edge goes to 350 - 10 - 60 = 280.
    const std::int64_t width = readout.TextWidth(text.View());
    if (std::int64_t{v.X} + ReadoutGap + width > PlotWidth) {
        readout.SetLeft(static_cast<std::int32_t>(std::int64_t{v.X} - ReadoutGap - width));
    } else {
        readout.SetLeft(static_cast<std::int32_t>(std::int64_t{v.X} + ReadoutGap));
    }
    readout.SetText(text.View());
}

Colour CurveColour(InterpolationMethod method) {
    return method == MethodLagrange ? clAqua : clLime;
}

std::span<const Vertex> DrawnCurvePoints(const CurvePolyline& polyline) {
    const auto& points = polyline.Points;
    // The first two points are taken whatever their X, so DrawCurve has a start and at least one
    // point to go to. X values 10, 17, 24, 0 give three points; without a 0 the whole array is
    // used.
    std::size_t end = 2;
    while (end < points.size() && points[end].X != 0)
        ++end;
    return std::span(points).first(end);
}

void DrawCurve(Canvas& canvas, const CurvePolyline& polyline, InterpolationMethod method) {
    canvas.SetPenColour(CurveColour(method));
    const std::span<const Vertex> points = DrawnCurvePoints(polyline);
    canvas.MoveTo(points[0].X, points[0].Y);
    canvas.PolylineTo(points.subspan(1));
}

void RedrawPlot(Canvas& canvas, ReadoutLabel& readout, bool showPosChecked, PlotState& state,
                NevilleTable& neville, NewtonTable& newton, CurvePolyline& polyline,
                InterpolationMethod method, std::uint8_t step) {
    RysujPole(canvas, readout, state, showPosChecked);
    SampleCurve(state, neville, newton, polyline, method, step);
    DrawCurve(canvas, polyline, method);
}

void RedrawPlot(Canvas& canvas, ReadoutLabel& readout, bool showPosChecked, PlotState& state,
                NevilleTable& neville, NewtonTable& newton, CurvePolyline& polyline,
                InterpolationMethod method, std::uint8_t step, const PlotOverlays& overlays) {
    // The upwards readout draws no curve but still needs the longer path, as the plain redraw
    // calls RysujPole without it.
    if (!overlays.Any() && !overlays.UpwardsReadout) {
        RedrawPlot(canvas, readout, showPosChecked, state, neville, newton, polyline, method, step);
        return;
    }
    RysujPole(canvas, readout, state, showPosChecked, overlays.UpwardsReadout);
    SampleCurve(state, neville, newton, polyline, method, step);
    // The overlays get a polyline of their own, because the curve's samples in polyline are still
    // to be drawn.
    CurvePolyline scratch;
    DrawOverlays(canvas, state, newton, overlays, step, scratch);
    DrawCurve(canvas, polyline, method);
}

} // namespace kurvano
