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

// The ellipse inscribed in the box x1 <= x < x2, y1 <= y < y2: the pixels
// whose centres lie inside or on the ellipse touching the box's edges, the
// outermost of them (those with a 4-neighbour outside) in the outline colour,
// the others in the fill colour if one is given. An empty or inverted box
// paints nothing.
void RasterEllipse(const RasterSurface& surface, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2, std::uint32_t outline, std::optional<std::uint32_t> fill);

} // namespace kurvano
