#pragma once
// Our own rasterizer for the plot picture: fills, lines and ellipses on a
// 32-bit pixel buffer under the classic desktop device rules. Every operation
// clips to the surface with 64-bit coordinates (wider where two 33-bit values
// are multiplied), so that any 32-bit end point is drawn without overflow and
// nothing is written outside the surface.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kurvano {

struct RasterSurface {
    std::uint32_t* Pixels = nullptr;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::ptrdiff_t Stride = 0; // pixels from one row to the next

    std::uint32_t& At(std::int64_t x, std::int64_t y) const {
        return Pixels[static_cast<std::ptrdiff_t>(y) * Stride + static_cast<std::ptrdiff_t>(x)];
    }
    bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && x < Width && y >= 0 && y < Height;
    }
};

// Paints left <= x < right, top <= y < bottom; an empty or inverted rectangle
// paints nothing.
void RasterFillRect(const RasterSurface& surface, std::int32_t left, std::int32_t top,
                    std::int32_t right, std::int32_t bottom, std::uint32_t colour);

// The 1-pixel line from (x0, y0) towards (x1, y1): the start pixel included,
// the end pixel excluded, and otherwise the same pixels whichever way it is
// drawn (the diamond convention): one pixel per step along the longer axis,
// the other coordinate the nearest on the exact line, a tie going to the
// smaller one. Only the pixels that the unclipped line would put on the
// surface are painted.
void RasterLine(const RasterSurface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                std::int32_t y1, std::uint32_t colour);

// RasterLine for a line whose ends both lie on the surface (the caller checks
// with Contains), as most curve segments do: every pixel between them does
// too, so there is nothing to clip, and the differences fit in 32 bits.
// Calls lit(x, y) for each pixel it paints.
template <class Lit>
void RasterLineOnSurface(const RasterSurface& surface, std::int32_t x0, std::int32_t y0,
                         std::int32_t x1, std::int32_t y1, std::uint32_t colour, Lit&& lit) {
    const std::int32_t dx = x1 - x0;
    const std::int32_t dy = y1 - y0;
    const std::int32_t adx = dx < 0 ? -dx : dx;
    const std::int32_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int32_t n = xMajor ? adx : ady;
    const std::int32_t d = xMajor ? ady : adx;
    const std::int32_t xStep = dx < 0 ? -1 : 1;
    const std::int32_t yStep = dy < 0 ? -1 : 1;
    const std::int32_t majorX = xMajor ? xStep : 0;
    const std::int32_t majorY = xMajor ? 0 : yStep;
    const std::int32_t minorX = xMajor ? 0 : xStep;
    const std::int32_t minorY = xMajor ? yStep : 0;
    // Step i lights the pixel i along the major axis and
    // floor((2 i d + bias) / (2 n)) along the minor one, the bias settling a
    // tie towards the smaller minor coordinate (as RasterLine's general walk).
    const bool minorFalls = (xMajor ? dy : dx) < 0;
    std::int64_t remainder = minorFalls ? n : std::int64_t{n} - 1;
    const std::int64_t twoN = 2 * std::int64_t{n};
    const std::int64_t twoD = 2 * std::int64_t{d};
    std::int32_t x = x0;
    std::int32_t y = y0;
    for (std::int32_t i = 0; i < n; ++i) {
        surface.At(x, y) = colour;
        lit(x, y);
        x += majorX;
        y += majorY;
        remainder += twoD;
        if (remainder >= twoN) {
            remainder -= twoN;
            x += minorX;
            y += minorY;
        }
    }
}

// The ellipse inscribed in the box x1 <= x < x2, y1 <= y < y2: the pixels
// whose centres lie inside or on the ellipse touching the box's edges, the
// outermost of them (those with a 4-neighbour outside) in the outline colour,
// the others in the fill colour if one is given. An empty or inverted box
// paints nothing.
void RasterEllipse(const RasterSurface& surface, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2, std::uint32_t outline, std::optional<std::uint32_t> fill);

} // namespace kurvano
