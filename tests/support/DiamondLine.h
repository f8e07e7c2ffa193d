#pragma once
// The pixels a 1-pixel line lights by the diamond convention, worked out
// straight from the rule with exact arithmetic, as the tests' measure of the
// rasterizer: one pixel per column (x-major) or per row (y-major) from the
// start pixel up to but without the end pixel, the other coordinate the
// nearest to the exact line, a tie going to the smaller one. Only the pixels
// on a width x height surface are listed, so that lines of any length can be
// checked.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

namespace kurvano::testing {

using PixelSet = std::set<std::pair<int, int>>;

namespace diamond {

__extension__ typedef __int128 Int128;

// floor(a / b) for b > 0.
inline Int128 FloorDiv(Int128 a, Int128 b) {
    const Int128 q = a / b;
    return q * b > a ? q - 1 : q;
}

} // namespace diamond

inline PixelSet DiamondLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                            int width, int height) {
    using diamond::Int128;
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t major1 = xMajor ? x1 : y1;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t dMinor = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(major1 - major0);
    const std::int64_t majorSize = xMajor ? width : height;
    const std::int64_t minorSize = xMajor ? height : width;

    PixelSet pixels;
    if (n == 0)
        return pixels;
    // Only the major coordinates on the surface can give a pixel on it.
    const std::int64_t low = std::max<std::int64_t>(std::min(major0, major1), 0);
    const std::int64_t high = std::min<std::int64_t>(std::max(major0, major1), majorSize - 1);
    for (std::int64_t major = low; major <= high; ++major) {
        if (major == major1)
            continue; // the end pixel stays dark
        const std::int64_t i = std::llabs(major - major0);
        // The exact minor coordinate is minor0 + i dMinor / n; the nearest
        // integer with a half going down is ceil(exact - 1/2).
        const Int128 twice = Int128{2} * n * minor0 + Int128{2} * i * dMinor - n;
        const Int128 minor = -diamond::FloorDiv(-twice, Int128{2} * n);
        if (minor < 0 || minor >= minorSize)
            continue;
        const int m = static_cast<int>(minor);
        const int a = static_cast<int>(major);
        pixels.insert(xMajor ? std::pair{a, m} : std::pair{m, a});
    }
    return pixels;
}

} // namespace kurvano::testing
