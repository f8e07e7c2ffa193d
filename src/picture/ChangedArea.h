#pragma once
// The part of a picture changed since it was last taken, for a repaint of no
// more than that: one box per band of rows, each covering everything changed
// in its band. Bands keep the boxes few (the toolkit's regions grow
// costly with many rectangles) while following a curve closely enough that
// a drag step repaints well under half the picture.

#include "picture/PictureBox.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace kurvano {

class ChangedArea {
public:
    static constexpr std::int32_t BandHeight = 16;
    static constexpr std::size_t MaxBands = 64;

    // A changed box, on the picture.
    using Box = PictureBox;

    // Throws std::invalid_argument for a picture taller than MaxBands bands.
    ChangedArea(std::int32_t width, std::int32_t height);

    // Adds left <= x < right, top <= y < bottom, clipped to the picture.
    void Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // The whole picture.
    void AddAll();

    // Calls box(Box) for each band changed, top to bottom (the boxes do not
    // overlap and come in the order of their rows), and forgets them all.
    template <class Visit> void Take(Visit&& box) {
        for (std::int32_t band = first_; band < end_; ++band) {
            Box& changed = bands_[static_cast<std::size_t>(band)];
            if (changed.Left < changed.Right)
                box(static_cast<const Box&>(changed));
            changed = Unchanged;
        }
        first_ = std::numeric_limits<std::int32_t>::max();
        end_ = 0;
    }

private:
    // Unchanged is the widest inverted box, so that adding is a plain min
    // and max.
    static constexpr Box Unchanged{
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};

    std::int32_t width_;
    std::int32_t height_;
    std::array<Box, MaxBands> bands_;
    // The bands changed lie in first_ <= band < end_ (none while first_ >= end_).
    std::int32_t first_ = std::numeric_limits<std::int32_t>::max();
    std::int32_t end_ = 0;
};

} // namespace kurvano
