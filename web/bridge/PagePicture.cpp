#include "PagePicture.h"

#include <bit>

namespace kurvano::web {

static_assert(std::endian::native == std::endian::little,
              "the picture's bytes are laid out for a little-endian target");

// The changed strips' pixels from 0xffRRGGBB to the bytes R, G, B, A of a
// little-endian word; the page puts back the box that holds them all.
ChangedBox PagePicture::TakeChanges() {
    const StripBoxes changes = picture_.TakeChanges();
    const std::uint32_t* from = picture_.Pixels();
    changes.ForEach([&](const PixelBox& box) {
        for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * PlotWidth;
            for (std::int32_t x = box.Left; x < box.Right; ++x) {
                const std::uint32_t p = from[row + static_cast<std::size_t>(x)];
                rgba_[row + static_cast<std::size_t>(x)] =
                    (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
            }
        }
    });
    const PixelBox bounds = changes.Bounds();
    if (bounds.Empty())
        return {};
    return {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
}

const std::uint8_t* PagePicture::Rgba() const {
    return reinterpret_cast<const std::uint8_t*>(rgba_.data());
}

} // namespace kurvano::web
