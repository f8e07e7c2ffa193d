/*
 * Keeps one growing box per band of 16 rows. Add clips a box and spreads it over the bands it
 * touches, and first_ and end_ bound the bands that Take has to visit and reset.
 */
#include "picture/ChangedArea.h"

#include <algorithm>
#include <stdexcept>

namespace kurvano {

ChangedArea::ChangedArea(std::int32_t width, std::int32_t height) : width_(width), height_(height) {
    // The sum is 64-bit so that a height near the int32 limit cannot overflow; 64 bands allow 1024
    // rows.
    if (width < 0 || height < 0 ||
        (std::int64_t{height} + BandHeight - 1) / BandHeight > std::int64_t{MaxBands})
        throw std::invalid_argument("ChangedArea: picture size out of range");
    // A default box is all zeros, which would hold Left and Top at 0 in every min.
    bands_.fill(Unchanged);
}

void ChangedArea::Add(std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) {
    const PictureBox box = ClipToPicture(left, top, right, bottom, width_, height_);
    if (box.Empty())
        return;
    const std::int32_t x0 = box.Left;
    const std::int32_t x1 = box.Right;
    const std::int32_t y0 = box.Top;
    const std::int32_t y1 = box.Bottom;
    const std::int32_t firstBand = y0 / BandHeight;
    // Bottom is exclusive: rows 10 to 20 touch bands 0 and 1, while y1 = 16 ends at band 0.
    const std::int32_t endBand = (y1 - 1) / BandHeight + 1;
    for (std::int32_t band = firstBand; band < endBand; ++band) {
        Box& changed = bands_[static_cast<std::size_t>(band)];
        const std::int32_t bandTop = band * BandHeight;
        changed.Left = std::min(changed.Left, x0);
        changed.Right = std::max(changed.Right, x1);
        changed.Top = std::min(changed.Top, std::max(y0, bandTop));
        changed.Bottom = std::max(changed.Bottom, std::min(y1, bandTop + BandHeight));
    }
    first_ = std::min(first_, firstBand);
    end_ = std::max(end_, endBand);
}

void ChangedArea::AddAll() {
    Add(0, 0, width_, height_);
}

} // namespace kurvano
