#pragma once
// The plot's picture for the page: the renderer's canvas over 410 x 290 RGBA
// pixels (bytes R, G, B, A in memory, as the page's image data holds them),
// drawn by the program's own rasterizer. Plot text is not drawn yet: a
// front end without the desktop's fonts has no glyphs for it.

#include "render/Canvas.h"

#include <array>
#include <cstdint>

namespace kurvano::web {

class PixelCanvas final : public Canvas {
public:
    PixelCanvas();

    const std::uint8_t* Bytes() const;
    static constexpr std::size_t ByteCount = std::size_t{PlotWidth} * PlotHeight * 4;

    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void SetPenColour(Colour colour) override { pen_ = colour; }
    void SetBrush(Colour colour, BrushStyle style) override;
    void MoveTo(std::int32_t x, std::int32_t y) override { position_ = {x, y}; }
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void SetFontColour(Colour colour) override { font_ = colour; }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) const override;

private:
    std::array<std::uint32_t, std::size_t{PlotWidth} * PlotHeight> pixels_{};
    Colour pen_ = clBlack;
    Colour brush_ = clWhite;
    BrushStyle style_ = bsSolid;
    Colour font_ = clBlack;
    Vertex position_{};
};

// A colour as one pixel of the picture: R, G, B, A in memory order.
std::uint32_t PixelOf(Colour colour);

} // namespace kurvano::web
