#include "render/Raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace kurvano {

namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

struct StepRange {
    std::int64_t First = 0; // inclusive
    std::int64_t Last = 0;  // exclusive
};

// The steps t for which start + sign * t lies in 0 ... size - 1.
StepRange StepsOnSurface(std::int64_t start, int sign, std::int64_t size) {
    if (sign > 0)
        return {-start, size - start};
    return {start - size + 1, start + 1};
}

} // namespace

void RasterFillRect(const RasterSurface& surface, std::int32_t left, std::int32_t top,
                    std::int32_t right, std::int32_t bottom, std::uint32_t colour) {
    const std::int32_t x0 = std::max(left, 0);
    const std::int32_t x1 = std::min(right, surface.Width);
    const std::int32_t y0 = std::max(top, 0);
    const std::int32_t y1 = std::min(bottom, surface.Height);
    if (x0 >= x1 || y0 >= y1)
        return;
    // Every row is the same: fill the first, copy it to the others (the copy
    // is the library's vectorised one).
    std::uint32_t* const first = &surface.At(x0, y0);
    const std::size_t count = static_cast<std::size_t>(x1 - x0);
    std::fill_n(first, count, colour);
    for (std::int32_t y = y0 + 1; y < y1; ++y)
        std::copy_n(first, count, &surface.At(x0, y));
}

void RasterLine(const RasterSurface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                std::int32_t y1, std::uint32_t colour) {
    if (surface.Contains(x0, y0) && surface.Contains(x1, y1)) {
        RasterLineOnSurface(surface, x0, y0, x1, y1, colour, [](std::int32_t, std::int32_t) {});
        return;
    }
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);

    // Step i (0 <= i < n) moves i pixels along the major axis and
    // f(i) = floor((2 i d + bias) / (2 n)) pixels along the minor axis: the
    // nearest to i d / n. A half is a tie between two pixels, settled towards
    // the smaller minor coordinate whichever way the line runs, so that a line
    // and its reverse light the same pixels: a half rounds down (bias n - 1)
    // where the minor coordinate grows with i, up (bias n) where it falls.
    const std::int64_t n = std::llabs(xMajor ? dx : dy);
    const std::int64_t d = std::llabs(xMajor ? dy : dx);
    if (n == 0)
        return;
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t bias = minorSign < 0 ? n : n - 1;
    const std::int64_t majorSize = xMajor ? surface.Width : surface.Height;
    const std::int64_t minorSize = xMajor ? surface.Height : surface.Width;

    // Clip the major axis exactly; the minor axis is clipped by walking,
    // which costs at most one surface width of steps.
    const StepRange onSurface = StepsOnSurface(major0, majorSign, majorSize);
    const std::int64_t first = std::max<std::int64_t>(onSurface.First, 0);
    const std::int64_t last = std::min(onSurface.Last, n);
    if (first >= last)
        return;

    // f(first) and the remainder of its division; both factors of the product
    // can have 33 bits.
    const std::int64_t twoN = 2 * n;
    const Int128 numerator = Int128{2} * first * d + bias;
    std::int64_t offset = 0;
    std::int64_t remainder = 0;
    if (first == 0) {
        // The usual case, a line starting on the surface: the bias is below
        // 2 n, so the division is known without doing it.
        remainder = bias;
    } else if (numerator <= std::numeric_limits<std::int64_t>::max()) {
        const auto narrow = static_cast<std::int64_t>(numerator);
        offset = narrow / twoN;
        remainder = narrow % twoN;
    } else {
        offset = static_cast<std::int64_t>(numerator / twoN);
        remainder = static_cast<std::int64_t>(numerator % twoN);
    }

    // The minor coordinate only grows with i, so the pixels on the surface are
    // one run: skip the steps before it, then walk it with a pointer.
    const auto minorAt = [&] { return minor0 + minorSign * offset; };
    const auto step = [&] {
        remainder += 2 * d;
        if (remainder < twoN)
            return false;
        remainder -= twoN;
        ++offset;
        return true;
    };
    const auto minorOnSurface = [&] { return minorAt() >= 0 && minorAt() < minorSize; };
    std::int64_t i = first;
    for (; i < last && !minorOnSurface(); ++i)
        step();
    if (i == last)
        return;

    const std::int64_t x = xMajor ? major0 + majorSign * i : minorAt();
    const std::int64_t y = xMajor ? minorAt() : major0 + majorSign * i;
    const std::ptrdiff_t majorStride = xMajor ? majorSign : majorSign * surface.Stride;
    const std::ptrdiff_t minorStride = xMajor ? minorSign * surface.Stride : minorSign;
    std::uint32_t* pixel = &surface.At(x, y);
    for (;;) {
        *pixel = colour;
        if (++i == last)
            return;
        pixel += majorStride;
        if (step()) {
            if (!minorOnSurface())
                return;
            pixel += minorStride;
        }
    }
}

namespace {

// The ellipse of a box in doubled coordinates: a pixel (px, py) lies at
// u = 2 px + 1 - (x1 + x2), v = 2 py + 1 - (y1 + y2) from the centre, and is
// inside when (u / w)^2 + (v / h)^2 <= 1.
class BoxEllipse {
public:
    BoxEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
        : sumX_(std::int64_t{x1} + x2), sumY_(std::int64_t{y1} + y2),
          w_(static_cast<std::uint64_t>(std::int64_t{x2} - x1)),
          h_(static_cast<std::uint64_t>(std::int64_t{y2} - y1)) {}

    bool Contains(std::int64_t px, std::int64_t py) const {
        const std::uint64_t u = static_cast<std::uint64_t>(std::llabs(2 * px + 1 - sumX_));
        const std::uint64_t v = static_cast<std::uint64_t>(std::llabs(2 * py + 1 - sumY_));
        if (u > w_ || v > h_)
            return false;
        // u^2 h^2 <= w^2 (h^2 - v^2); every factor is below 2^64 and so is
        // every product below 2^128.
        const std::uint64_t hh = h_ * h_;
        const std::uint64_t rest = hh - v * v;
        return UInt128{u * u} * hh <= UInt128{w_ * w_} * rest;
    }

    bool OnOutline(std::int64_t px, std::int64_t py) const {
        return !Contains(px - 1, py) || !Contains(px + 1, py) || !Contains(px, py - 1) ||
               !Contains(px, py + 1);
    }

private:
    std::int64_t sumX_;
    std::int64_t sumY_;
    std::uint64_t w_;
    std::uint64_t h_;
};

} // namespace

namespace {

// What a pixel of a box is to its ellipse.
enum class EllipsePixel : std::uint8_t { Outside, Outline, Inside };

// The pixels of the last small box drawn, classified once. The shape of a
// box's ellipse depends only on the box's width and height (in doubled
// coordinates a pixel i columns and j rows into the box lies at 2 i + 1 - w,
// 2 j + 1 - h from the centre), so the markers of a redraw, all of one size,
// share it.
struct EllipseMask {
    static constexpr std::int64_t MaxSide = 32;

    void Classify(std::int64_t w, std::int64_t h) {
        if (w == W && h == H)
            return;
        const BoxEllipse ellipse(0, 0, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
        for (std::int64_t j = 0; j < h; ++j)
            for (std::int64_t i = 0; i < w; ++i)
                Pixels[static_cast<std::size_t>(j * MaxSide + i)] =
                    !ellipse.Contains(i, j)   ? EllipsePixel::Outside
                    : ellipse.OnOutline(i, j) ? EllipsePixel::Outline
                                              : EllipsePixel::Inside;
        W = w;
        H = h;
    }

    std::int64_t W = 0;
    std::int64_t H = 0;
    std::array<EllipsePixel, MaxSide * MaxSide> Pixels{};
};

} // namespace

void RasterEllipse(const RasterSurface& surface, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2, std::uint32_t outline, std::optional<std::uint32_t> fill) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const std::int32_t left = std::max(x1, 0);
    const std::int32_t right = std::min(x2, surface.Width);
    const std::int32_t top = std::max(y1, 0);
    const std::int32_t bottom = std::min(y2, surface.Height);
    const std::int64_t w = std::int64_t{x2} - x1;
    const std::int64_t h = std::int64_t{y2} - y1;
    if (w <= EllipseMask::MaxSide && h <= EllipseMask::MaxSide) {
        thread_local EllipseMask mask;
        mask.Classify(w, h);
        for (std::int32_t py = top; py < bottom; ++py) {
            const EllipsePixel* row = &mask.Pixels[static_cast<std::size_t>(
                (std::int64_t{py} - y1) * EllipseMask::MaxSide)];
            for (std::int32_t px = left; px < right; ++px) {
                const EllipsePixel kind = row[std::int64_t{px} - x1];
                if (kind == EllipsePixel::Outline)
                    surface.At(px, py) = outline;
                else if (kind == EllipsePixel::Inside && fill)
                    surface.At(px, py) = *fill;
            }
        }
        return;
    }
    const BoxEllipse ellipse(x1, y1, x2, y2);
    for (std::int32_t py = top; py < bottom; ++py) {
        for (std::int32_t px = left; px < right; ++px) {
            if (!ellipse.Contains(px, py))
                continue;
            if (ellipse.OnOutline(px, py))
                surface.At(px, py) = outline;
            else if (fill)
                surface.At(px, py) = *fill;
        }
    }
}

} // namespace kurvano
