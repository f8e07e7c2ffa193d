#pragma once
// The part of a picture drawn on since it was last taken: one run of columns
// per row, each covering everything drawn in that row, for the repaint. What
// has to be copied back to restore the picture as it was is kept finer:
// boxes as runs of their rows, and the pixels that lines light one by one
// (a curve crosses a row in a few pixels far apart, whose row run would be
// most of the row).

#include "picture/PictureBox.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace kurvano {

class DrawnArea {
public:
    // Pixels kept one by one; beyond them, a pixel is kept in its row's run.
    static constexpr std::size_t PixelCapacity = 8192;

    DrawnArea(std::int32_t width, std::int32_t height);

    // Adds left <= x < right, top <= y < bottom, clipped to the picture.
    // Inline: a curve adds one small box per segment.
    void Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
        const PictureBox box = ClipToPicture(left, top, right, bottom, width_, height_);
        if (box.Empty())
            return;
        for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
            rows_[static_cast<std::size_t>(y)].Add(box.Left, box.Right);
            copyRows_[static_cast<std::size_t>(y)].Add(box.Left, box.Right);
        }
        top_ = std::min(top_, box.Top);
        bottom_ = std::max(bottom_, box.Bottom);
    }

    // Adds the one pixel (x, y), which the caller knows to lie on the
    // picture: a line adds its pixels as it lights them.
    void AddPixelOnPicture(std::int32_t x, std::int32_t y) {
        rows_[static_cast<std::size_t>(y)].Add(x, x + 1);
        if (pixels_.size() < PixelCapacity)
            pixels_.push_back({x, y});
        else
            copyRows_[static_cast<std::size_t>(y)].Add(x, x + 1);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y + 1);
    }

    // Calls copyRun(y, left, right) for each row run to copy back
    // (left <= x < right) and copyPixel(x, y) for each single pixel, and
    // forgets them all. Together they cover everything drawn.
    template <class CopyRun, class CopyPixel> void Take(CopyRun&& copyRun, CopyPixel&& copyPixel) {
        for (std::int32_t y = top_; y < bottom_; ++y) {
            Run& run = copyRows_[static_cast<std::size_t>(y)];
            if (run.Left < run.Right)
                copyRun(y, run.Left, run.Right);
            run = Run{};
            rows_[static_cast<std::size_t>(y)] = Run{};
        }
        for (const Pixel& pixel : pixels_)
            copyPixel(pixel.X, pixel.Y);
        pixels_.clear();
        top_ = NoRows.first;
        bottom_ = NoRows.second;
    }

    // Calls box(left, top, right, bottom) for each band of bandHeight rows
    // (the first starting at row 0) with a row drawn on: the box of its runs.
    // The runs are kept.
    template <class Visit> void ForEachBand(std::int32_t bandHeight, Visit&& box) const {
        if (top_ >= bottom_ || bandHeight <= 0)
            return;
        for (std::int32_t bandTop = top_ - top_ % bandHeight; bandTop < bottom_;
             bandTop += bandHeight) {
            const std::int32_t first = std::max(bandTop, top_);
            const std::int32_t end = std::min(bandTop + bandHeight, bottom_);
            // Kept in registers: one store per band, not per row.
            std::int32_t left = std::numeric_limits<std::int32_t>::max();
            std::int32_t right = std::numeric_limits<std::int32_t>::min();
            std::int32_t firstDrawn = end;
            std::int32_t lastDrawn = first - 1;
            for (std::int32_t y = first; y < end; ++y) {
                const Run& run = rows_[static_cast<std::size_t>(y)];
                if (run.Left >= run.Right)
                    continue;
                left = std::min(left, run.Left);
                right = std::max(right, run.Right);
                firstDrawn = std::min(firstDrawn, y);
                lastDrawn = y;
            }
            if (left < right)
                box(left, firstDrawn, right, lastDrawn + 1);
        }
    }

private:
    struct Run {
        void Add(std::int32_t left, std::int32_t right) {
            Left = std::min(Left, left);
            Right = std::max(Right, right);
        }
        // Nothing drawn while Left >= Right; an empty run is the widest
        // inverted one, so that adding columns is a plain min and max.
        std::int32_t Left = std::numeric_limits<std::int32_t>::max();
        std::int32_t Right = std::numeric_limits<std::int32_t>::min();
    };
    struct Pixel {
        std::int32_t X;
        std::int32_t Y;
    };

    std::int32_t width_;
    std::int32_t height_;
    std::vector<Run> rows_;     // everything drawn in the row
    std::vector<Run> copyRows_; // what is copied back as a run
    std::vector<Pixel> pixels_; // what is copied back pixel by pixel, in room kept at the start
    // The rows drawn on lie in top_ <= y < bottom_; none is the widest
    // inverted range, so that adding rows is a plain min and max.
    static constexpr std::pair<std::int32_t, std::int32_t> NoRows{
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    std::int32_t top_ = NoRows.first;
    std::int32_t bottom_ = NoRows.second;
};

} // namespace kurvano
