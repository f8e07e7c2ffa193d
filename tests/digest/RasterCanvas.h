#pragma once
// A canvas that draws into a 32-bit pixel buffer with the renderer's own
// rasterizer, so that the digest covers the pixels of the curve, the grid
// and the markers. Text is not drawn here: its calls are left to the
// recorded drawing.

#include "render/Canvas.h"
#include "render/Raster.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kurvano::testing {

class RasterCanvas final : public Canvas {
public:
    static constexpr std::int32_t Width = 410;
    static constexpr std::int32_t Height = 290;

    RasterCanvas() : pixels_(static_cast<std::size_t>(Width) * Height) {}

    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        if (brushSolid_)
            RasterFillRect(Surface(), l, t, r, b, brush_);
    }
    void SetPenColour(Colour c) override { pen_ = Packed(c); }
    void SetBrush(Colour c, BrushStyle s) override {
        brush_ = Packed(c);
        brushSolid_ = s == bsSolid;
    }
    void MoveTo(std::int32_t x, std::int32_t y) override {
        x_ = x;
        y_ = y;
    }
    void LineTo(std::int32_t x, std::int32_t y) override {
        RasterLine(Surface(), x_, y_, x, y, pen_);
        MoveTo(x, y);
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        RasterEllipse(Surface(), x1, y1, x2, y2, pen_,
                      brushSolid_ ? std::optional<std::uint32_t>(brush_) : std::nullopt);
    }
    void SetFontColour(Colour) override {}
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override {
        MoveTo(x + TextWidth(text), y);
    }
    std::int32_t TextWidth(std::string_view text) const override {
        return static_cast<std::int32_t>(text.size()) * 6;
    }

private:
    RasterSurface Surface() { return {pixels_.data(), Width, Height, Width}; }
    static std::uint32_t Packed(Colour c) {
        return 0xFF000000u | (std::uint32_t{c.R} << 16) | (std::uint32_t{c.G} << 8) | c.B;
    }

    std::vector<std::uint32_t> pixels_;
    std::uint32_t pen_ = 0xFF000000u;
    std::uint32_t brush_ = 0xFFFFFFFFu;
    bool brushSolid_ = true;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

} // namespace kurvano::testing
