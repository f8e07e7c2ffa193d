/*
 * Hands drawing to the raster functions and records each touched box in two sets: drawn_, from
 * which DrawFixed knows what to restore, and changed_, which TakeChanges gives to the view. The
 * sets are emptied independently, so a box needed for restoring outlives the view's repaint.
 * Pixels are written through Surface(), and Notify() comes after the boxes are recorded, so a
 * handler that takes the changes at once gets them complete.
 */
#include "render/PixelPicture.h"

#include "render/GlyphTable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace kurvano {

namespace {

// Stops at the ends of the 32-bit range instead of wrapping: 2147483640 + 20 gives 2147483647.
std::int32_t SaturatedSum(std::int32_t a, std::int64_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The box of lit pixels, grown pixel by pixel.
struct LitBounds {
    void Add(std::int32_t x, std::int32_t y) {
        Box.Left = std::min(Box.Left, x);
        Box.Top = std::min(Box.Top, y);
        Box.Right = std::max(Box.Right, x + 1);
        Box.Bottom = std::max(Box.Bottom, y + 1);
    }
    // Starts inside out, so that the first pixel sets all four edges. With no pixel lit it still
    // counts as empty and PixelBox::Add ignores it.
    PixelBox Box{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                 std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::min()};
};

} // namespace

PixelPicture::PixelPicture() : own_(static_cast<std::size_t>(Width) * Height, PixelOf(clWhite)) {
    // Pending without a Notify(), so the first drawing still calls the handler.
    changed_.Add({0, 0, Width, Height});
}

const RasterSurface& PixelPicture::Surface() {
    // Asked for again at each drawing, since an override may return a different address; don't
    // hold the pointer across calls.
    surface_.Pixels = PixelsToDrawOn();
    return surface_;
}

std::int32_t PixelPicture::FontHeight() const {
    return PlotGlyphs().Height;
}

void PixelPicture::Drew(const PixelBox& box) {
    if (box.Empty())
        return;
    drawn_.Add(box);
    changed_.Add(box);
    Notify();
}

void PixelPicture::Notify() {
    if (notified_)
        return;
    // Set before the call: a handler that draws does not call itself again, and one that calls
    // TakeChanges() leaves the flag cleared.
    notified_ = true;
    if (onChange_)
        onChange_();
}

StripBoxes PixelPicture::TakeChanges() {
    notified_ = false;
    return std::exchange(changed_, StripBoxes{});
}

void PixelPicture::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    if (state_.Style != bsSolid)
        return;
    RasterFillRect(Surface(), left, top, right, bottom, PixelOf(state_.Brush));
    Drew(ClipToPicture(left, top, right, bottom, Width, Height));
}

void PixelPicture::SetBrush(Colour colour, BrushStyle style) {
    state_.Brush = colour;
    state_.Style = style;
}

void PixelPicture::LineTo(std::int32_t x, std::int32_t y) {
    // The temporary array lives until the end of this statement, long enough for the span.
    PolylineTo(std::span<const Vertex>(std::array{Vertex{x, y}}));
}

void PixelPicture::PolylineTo(std::span<const Vertex> points) {
    if (points.empty())
        return;
    const RasterSurface& surface = Surface();
    const std::uint32_t colour = PixelOf(state_.Pen);
    Vertex from = state_.Position;
    bool drew = false;
    for (const Vertex& to : points) {
        // The + 1 below turns inclusive ends into exclusive edges. Without it a level line at y =
        // 50 would have top and bottom 50, an empty box, and go unrecorded.
        RasterLine(surface, from.X, from.Y, to.X, to.Y, colour);
        // A line lies in the box of its ends; a box a segment keeps the
        // strips' boxes close to the curve.
        const PixelBox box = ClipToPicture(std::min(from.X, to.X), std::min(from.Y, to.Y),
                                           std::int64_t{std::max(from.X, to.X)} + 1,
                                           std::int64_t{std::max(from.Y, to.Y)} + 1, Width, Height);
        if (!box.Empty()) {
            drawn_.Add(box);
            changed_.Add(box);
            drew = true;
        }
        from = to;
    }
    // The position moves to the last point even when no segment touched the picture.
    state_.Position = from;
    if (drew)
        Notify();
}

void PixelPicture::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    std::optional<std::uint32_t> fill;
    // Without a solid brush fill stays empty, and the pixels inside the outline keep their colour.
    if (state_.Style == bsSolid)
        fill = PixelOf(state_.Brush);
    RasterEllipse(Surface(), x1, y1, x2, y2, PixelOf(state_.Pen), fill);
    Drew(ClipToPicture(x1, y1, x2, y2, Width, Height));
}

void PixelPicture::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    const GlyphTable& glyphs = PlotGlyphs();
    const std::int32_t width = TextWidthOf(glyphs, text);
    const RasterSurface& surface = Surface();
    PixelBox box;
    if (state_.Style == bsSolid) {
        // The character cells first, in the brush colour.
        const std::int64_t right = std::int64_t{x} + width;
        const std::int64_t bottom = std::int64_t{y} + glyphs.Height;
        RasterFillRect(surface, x, y, SaturatedSum(x, width), SaturatedSum(y, glyphs.Height),
                       PixelOf(state_.Brush));
        box = ClipToPicture(x, y, right, bottom, Width, Height);
    }
    const std::uint32_t colour = PixelOf(state_.Font);
    LitBounds lit;
    ForEachGlyphPixel(glyphs, text, [&](std::int64_t gx, std::int64_t gy) {
        const std::int64_t px = x + gx;
        const std::int64_t py = y + gy;
        // Pixels off the picture are dropped here, before the narrowing casts, so lit holds only
        // coordinates that fit.
        if (!surface.Contains(px, py))
            return;
        surface.At(px, py) = colour;
        lit.Add(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py));
    });
    // With a solid brush this joins the cells' box; otherwise the lit pixels alone are recorded.
    box.Add(lit.Box);
    state_.Position = {SaturatedSum(x, width), y};
    Drew(box);
}

std::int32_t PixelPicture::TextWidth(std::string_view text) const {
    return TextWidthOf(PlotGlyphs(), text);
}

// A drawing is recognised by its function pointer alone, so it must give the same pixels and state
// each time. Either path leaves the pen, brush, font colour and position that the drawing itself
// set.
void PixelPicture::DrawFixed(FixedDrawing draw) {
    if (fixed_.Drawing == draw) {
        // Outside the boxes drawn on since, the picture still is the kept
        // drawing.
        state_ = fixed_.State;
        if (drawn_.Empty())
            return;
        const RasterSurface& surface = Surface();
        drawn_.ForEach([&](const PixelBox& box) {
            const auto columns = static_cast<std::size_t>(box.Right - box.Left);
            for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
                // Both buffers have rows of Width pixels, so one index serves both: y = 2, Left =
                // 26 gives 2 * 410 + 26 = 846.
                const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * Width + box.Left;
                std::copy_n(fixed_.Pixels.data() + at, columns, surface.Pixels + at);
            }
        });
        // Restored pixels differ from what the view last showed, so they count as changed too.
        changed_.Add(drawn_);
        drawn_ = {};
        Notify();
        return;
    }
    draw(*this);
    // Read after draw has run, as drawing may move the pixels elsewhere. The whole picture is
    // kept, including anything draw left uncovered.
    const std::uint32_t* const pixels = PixelsToRead();
    fixed_.Drawing = draw;
    fixed_.Pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(Width) * Height);
    fixed_.State = state_;
    // Drops the boxes that draw itself recorded; the copy already holds them.
    drawn_ = {};
}

} // namespace kurvano
