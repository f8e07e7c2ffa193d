#include "render/PixelPicture.h"

#include "render/GlyphTable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace kurvano {

namespace {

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
    PixelBox Box{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                 std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::min()};
};

} // namespace

void PixelBox::Add(const PixelBox& other) {
    if (other.Empty())
        return;
    if (Empty()) {
        *this = other;
        return;
    }
    Left = std::min(Left, other.Left);
    Top = std::min(Top, other.Top);
    Right = std::max(Right, other.Right);
    Bottom = std::max(Bottom, other.Bottom);
}

PixelBox ClipToPicture(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::int32_t width, std::int32_t height) {
    const auto clamp = [](std::int64_t v, std::int32_t size) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, size));
    };
    PixelBox box{clamp(left, width), clamp(top, height), clamp(right, width),
                 clamp(bottom, height)};
    if (box.Empty())
        return {};
    return box;
}

PixelPicture::PixelPicture() : own_(static_cast<std::size_t>(Width) * Height, PixelOf(clWhite)) {}

const RasterSurface& PixelPicture::Surface() {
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
    if (notified_)
        return;
    notified_ = true;
    if (onChange_)
        onChange_();
}

PixelBox PixelPicture::TakeChanges() {
    notified_ = false;
    return std::exchange(changed_, PixelBox{});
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
    PolylineTo(std::span<const Vertex>(std::array{Vertex{x, y}}));
}

void PixelPicture::PolylineTo(std::span<const Vertex> points) {
    if (points.empty())
        return;
    const RasterSurface& surface = Surface();
    const std::uint32_t colour = PixelOf(state_.Pen);
    Vertex from = state_.Position;
    // Every line lies in the box of its ends.
    std::int32_t left = from.X;
    std::int32_t right = from.X;
    std::int32_t top = from.Y;
    std::int32_t bottom = from.Y;
    for (const Vertex& to : points) {
        RasterLine(surface, from.X, from.Y, to.X, to.Y, colour);
        left = std::min(left, to.X);
        right = std::max(right, to.X);
        top = std::min(top, to.Y);
        bottom = std::max(bottom, to.Y);
        from = to;
    }
    state_.Position = from;
    Drew(
        ClipToPicture(left, top, std::int64_t{right} + 1, std::int64_t{bottom} + 1, Width, Height));
}

void PixelPicture::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    std::optional<std::uint32_t> fill;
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
        if (!surface.Contains(px, py))
            return;
        surface.At(px, py) = colour;
        lit.Add(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py));
    });
    box.Add(lit.Box);
    state_.Position = {SaturatedSum(x, width), y};
    Drew(box);
}

std::int32_t PixelPicture::TextWidth(std::string_view text) const {
    return TextWidthOf(PlotGlyphs(), text);
}

void PixelPicture::DrawFixed(FixedDrawing draw) {
    if (fixed_.Drawing == draw) {
        // Outside the box drawn on since, the picture still is the kept
        // drawing.
        const PixelBox box = drawn_;
        state_ = fixed_.State;
        if (box.Empty())
            return;
        const RasterSurface& surface = Surface();
        const auto columns = static_cast<std::size_t>(box.Right - box.Left);
        for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * Width + box.Left;
            std::copy_n(fixed_.Pixels.data() + at, columns, surface.Pixels + at);
        }
        Drew(box);
        drawn_ = {};
        return;
    }
    draw(*this);
    const std::uint32_t* const pixels = PixelsToRead();
    fixed_.Drawing = draw;
    fixed_.Pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(Width) * Height);
    fixed_.State = state_;
    drawn_ = {};
}

} // namespace kurvano
