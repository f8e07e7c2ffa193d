#pragma once
// The plot's picture as the page takes it: the renderer's own pixel picture
// (its text from the plot's glyph table), and its pixels as RGBA bytes (R, G,
// B, A in memory, as the page's image data holds them), brought up to date
// box by box as the page asks for what changed.

#include "curve/PlotState.h"
#include "render/Canvas.h"
#include "render/PixelPicture.h"

#include <array>
#include <cstdint>

namespace kurvano::web {

// The pixels left <= x < right, top <= y < bottom.
struct ChangedBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

class PagePicture {
public:
    static constexpr std::size_t PixelCount = std::size_t{PlotWidth} * PlotHeight;

    Canvas& Surface() { return picture_; }

    // The box changed since the last call (the whole picture the first
    // time), its RGBA bytes now current; empty where nothing changed.
    ChangedBox TakeChanges();
    const std::uint8_t* Rgba() const;

private:
    PixelPicture picture_;
    std::array<std::uint32_t, PixelCount> rgba_{};
};

} // namespace kurvano::web
