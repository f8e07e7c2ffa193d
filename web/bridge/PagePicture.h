#pragma once
// The plot's picture as the page takes it: the canvas the renderer draws on,
// and its pixels as RGBA bytes (R, G, B, A in memory, as the page's image
// data holds them), brought up to date box by box as the page asks for what
// changed. With the renderer's own pixel picture the plot's text is drawn
// from its glyph table; without it (an older engine) the page's own canvas
// draws everything but the text.

#if __has_include("render/PixelPicture.h")
#include "render/PixelPicture.h"
#define KURVANO_PAGE_PLOT_TEXT 1
#else
#include "PixelCanvas.h"
#define KURVANO_PAGE_PLOT_TEXT 0
#endif

#include "curve/PlotState.h"
#include "render/Canvas.h"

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
#if KURVANO_PAGE_PLOT_TEXT
    PixelPicture picture_;
    std::array<std::uint32_t, PixelCount> rgba_{};
#else
    PixelCanvas picture_;
#endif
};

} // namespace kurvano::web
