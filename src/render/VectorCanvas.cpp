/*
 * Turns pixel-based drawing calls into shapes with real coordinates for a derived canvas to write.
 * Consecutive LineTo calls gather in line_ and go out as one polyline; fills, ellipses, text, a
 * MoveTo or a change of pen colour flush it first, which keeps the painting order. Pen, brush and
 * current position persist between calls. Shapes that cannot show are dropped, and lines are cut
 * at ClipBox.
 */
#include "render/VectorCanvas.h"

#include "render/GlyphTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace kurvano {

namespace {

// The surface's box with the margin around it, in pixel coordinates.
constexpr BoxF ClipBox{-VectorCanvas::ClipMargin, -VectorCanvas::ClipMargin,
                       PlotWidth + VectorCanvas::ClipMargin, PlotHeight + VectorCanvas::ClipMargin};

double Clamped(std::int64_t value, double low, double high) {
    return std::clamp(static_cast<double>(value), low, high);
}

} // namespace

// Rounds to hundredths and drops trailing zeros: 2.5 gives 250 and prints "2.5", while -3.05 gives
// -305 and prints "-3.05". The sign is taken after rounding, so -0.001 prints "0" and not "-0".
// Working in integers keeps the decimal point independent of the locale.
std::string VectorNumber(double value) {
    const long long hundredths = std::llround(value * 100);
    const long long whole = std::llabs(hundredths) / 100;
    const long long fraction = std::llabs(hundredths) % 100;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(whole);
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

void VectorCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    FlushLine();
    if (style_ != bsSolid)
        return;
    // Both edges of a side are clamped alike, so a rectangle wholly off the surface collapses:
    // left 500 and right 600 both become 410, and the test below rejects it.
    const BoxF box{Clamped(left, 0, PlotWidth), Clamped(top, 0, PlotHeight),
                   Clamped(right, 0, PlotWidth), Clamped(bottom, 0, PlotHeight)};
    if (box.Left < box.Right && box.Top < box.Bottom)
        WriteRect(box, brush_);
}

void VectorCanvas::SetPenColour(Colour colour) {
    // The pending run is painted with pen_ when it is flushed, so it must go out before the colour
    // changes. Setting the same colour again leaves the run whole.
    if (colour != pen_)
        FlushLine();
    pen_ = colour;
}

// No flush is needed, as lines do not use the brush.
void VectorCanvas::SetBrush(Colour colour, BrushStyle style) {
    brush_ = colour;
    style_ = style;
}

void VectorCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    FlushLine();
    position_ = {x, y};
}

void VectorCanvas::LineTo(std::int32_t x, std::int32_t y) {
    // Only the first segment of a run adds its start; after that the last point in line_ is
    // already the current position.
    if (line_.empty())
        line_.push_back(position_);
    line_.push_back({x, y});
    position_ = {x, y};
}

void VectorCanvas::FlushLine() {
    if (line_.size() < 2) {
        line_.clear();
        return;
    }
    const Vertex from = line_.front();
    const Vertex to = line_.back();
    // A lone horizontal or vertical line is written by its pixel edges, which keeps the excluded
    // end pixel exact. All other runs go through the pixel centres below.
    if (line_.size() == 2 && (from.X == to.X || from.Y == to.Y)) {
        line_.clear();
        if (from == to)
            return; // a line to its own start paints nothing
        // An upright line covers exactly its pixels: from the edge of the
        // start pixel to the edge of the end pixel, through their centres.
        const std::int64_t x0 = from.X;
        const std::int64_t y0 = from.Y;
        const std::int64_t x1 = to.X;
        const std::int64_t y1 = to.Y;
        std::array<PointF, 2> ends;
        if (from.X == to.X) {
            const double x = static_cast<double>(x0) + 0.5;
            // From y 5 to 9 the pixels are 5 to 8, so the span is 5 to 9; drawn back from 9 to 5
            // they are 9 to 6, so the span is 6 to 10. The 64-bit type keeps the + 1 from
            // overflowing.
            const std::int64_t low = y1 > y0 ? y0 : y1 + 1;
            const std::int64_t high = y1 > y0 ? y1 : y0 + 1;
            ends = {PointF{x, Clamped(low, ClipBox.Top, ClipBox.Bottom)},
                    PointF{x, Clamped(high, ClipBox.Top, ClipBox.Bottom)}};
            if (x < ClipBox.Left || x > ClipBox.Right)
                return;
        } else {
            const double y = static_cast<double>(y0) + 0.5;
            const std::int64_t low = x1 > x0 ? x0 : x1 + 1;
            const std::int64_t high = x1 > x0 ? x1 : x0 + 1;
            ends = {PointF{Clamped(low, ClipBox.Left, ClipBox.Right), y},
                    PointF{Clamped(high, ClipBox.Left, ClipBox.Right), y}};
            if (y < ClipBox.Top || y > ClipBox.Bottom)
                return;
        }
        // A line lying wholly beyond the margin along its own direction has both ends clamped to
        // the same point, and is left out.
        if (!(ends[0] == ends[1]))
            WritePolyline(ends, pen_);
        return;
    }
    std::vector<PointF> centres;
    centres.reserve(line_.size());
    for (const Vertex& p : line_)
        centres.push_back({static_cast<double>(p.X) + 0.5, static_cast<double>(p.Y) + 0.5});
    // The points are copied by now; clearing here lets the next run start fresh even if nothing
    // survives the clip.
    line_.clear();
    const std::vector<PointF> clipped = ClipPolyline(centres, ClipBox);
    if (clipped.size() >= 2)
        WritePolyline(clipped, pen_);
}

void VectorCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    FlushLine();
    if (x2 <= x1 || y2 <= y1)
        return;
    // Subtracting as doubles avoids overflow for far apart corners. A box from 10 to 15 has width
    // 5, centre 12.5 and radius 2, so the 1-wide outline reaches exactly to 10 and 15.
    const double width = static_cast<double>(x2) - x1;
    const double height = static_cast<double>(y2) - y1;
    const PointF centre{x1 + width / 2, y1 + height / 2};
    // One that lies wholly off the surface is not written.
    if (x2 < 0 || y2 < 0 || x1 > PlotWidth || y1 > PlotHeight)
        return;
    // The outline, 1 wide, lies inside the box.
    WriteEllipse(centre, std::max(width / 2 - 0.5, 0.0), std::max(height / 2 - 0.5, 0.0), pen_,
                 style_ == bsSolid ? std::optional(brush_) : std::nullopt);
}

std::int32_t VectorCanvas::TextWidth(std::string_view text) const {
    return TextWidthOf(PlotGlyphs(), text);
}

void VectorCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    FlushLine();
    const GlyphTable& table = PlotGlyphs();
    TextRun run;
    run.Left = x;
    run.Top = y;
    run.Baseline = y + table.Ascent;
    run.Height = table.Height;
    run.Width = TextWidthOf(table, text);
    run.Ink = font_;
    if (style_ == bsSolid)
        run.Background = brush_;
    std::int64_t pen = x;
    // A character without a glyph is skipped in both Text and CharLeft, so the two stay the same
    // length. Each place is the sum of the advances and kernings before it: from 20, an advance of
    // 6 and a kerning of -1 put the next character at 25.
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Glyph* glyph = table.Find(text[k]);
        if (glyph == nullptr)
            continue;
        run.Text += text[k];
        run.CharLeft.push_back(static_cast<std::int32_t>(pen));
        pen += glyph->Advance;
        if (k + 1 < text.size())
            pen += table.KerningOf(text[k], text[k + 1]);
    }
    // The position moves to the end of the text even when the run is off the surface and not
    // written, so a following LineTo starts there.
    position_ = {static_cast<std::int32_t>(std::int64_t{x} + run.Width), y};
    const bool onSurface = std::int64_t{x} < PlotWidth && std::int64_t{y} < PlotHeight &&
                           std::int64_t{x} + run.Width > 0 && std::int64_t{y} + run.Height > 0;
    if (onSurface && run.Width > 0)
        WriteText(run);
}

} // namespace kurvano
