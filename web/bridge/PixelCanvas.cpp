/*
 * Draws filled rectangles, lines and ellipses into an in-memory pixel array through the raster
 * functions. The pen and brush colours are kept until a drawing call converts them with PixelOf.
 * Lines start at a position that MoveTo sets and LineTo advances. Bytes points at the array
 * itself, so later drawing shows through the same pointer.
 */
#include "PixelCanvas.h"

#if __has_include("render/Raster.h")
#include "render/Raster.h"
#else
#include "platform/Raster.h"
#endif

#include <bit>
#include <optional>

namespace kurvano::web {

static_assert(std::endian::native == std::endian::little,
              "the picture's bytes are laid out for a little-endian target");

// Red goes in the low byte and full alpha in the top one: R 0x12, G 0x34, B 0x56 gives 0xff563412,
// which lies in memory as 12 34 56 ff.
std::uint32_t PixelOf(Colour colour) {
    return std::uint32_t{colour.R} | std::uint32_t{colour.G} << 8 | std::uint32_t{colour.B} << 16 |
           std::uint32_t{0xff} << 24;
}

namespace {

RasterSurface SurfaceOf(std::uint32_t* pixels) {
    return {pixels, PlotWidth, PlotHeight, PlotWidth};
}

} // namespace

PixelCanvas::PixelCanvas() {
    // A new picture is white, like a fresh bitmap; the first redraw covers it.
    pixels_.fill(PixelOf(clWhite));
}

const std::uint8_t* PixelCanvas::Bytes() const {
    return reinterpret_cast<const std::uint8_t*>(pixels_.data());
}

void PixelCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
    if (style_ == bsSolid)
        RasterFillRect(SurfaceOf(pixels_.data()), left, top, right, bottom, PixelOf(brush_));
}

void PixelCanvas::SetBrush(Colour colour, BrushStyle style) {
    brush_ = colour;
    style_ = style;
}

void PixelCanvas::LineTo(std::int32_t x, std::int32_t y) {
    RasterLine(SurfaceOf(pixels_.data()), position_.X, position_.Y, x, y, PixelOf(pen_));
    position_ = {x, y};
}

void PixelCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    std::optional<std::uint32_t> fill;
    // Under any other brush style the fill stays empty and only the pen colour is passed on.
    if (style_ == bsSolid)
        fill = PixelOf(brush_);
    RasterEllipse(SurfaceOf(pixels_.data()), x1, y1, x2, y2, PixelOf(pen_), fill);
}

void PixelCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    position_ = {x + TextWidth(text), y};
}

std::int32_t PixelCanvas::TextWidth(std::string_view) const {
    return 0;
}

} // namespace kurvano::web
