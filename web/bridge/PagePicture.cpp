#include "PagePicture.h"

#include <bit>

namespace kurvano::web {

static_assert(std::endian::native == std::endian::little,
              "the picture's bytes are laid out for a little-endian target");

#if KURVANO_PAGE_PLOT_TEXT

namespace {

// The box that holds every changed pixel, whether the picture reports its
// changes as one box or as several.
[[maybe_unused]] PixelBox BoundsOf(const PixelBox& box) {
    return box;
}
template <class Boxes> auto BoundsOf(const Boxes& boxes) -> decltype(boxes.Bounds()) {
    return boxes.Bounds();
}

} // namespace

// 0xffRRGGBB to the bytes R, G, B, A of a little-endian word.
ChangedBox PagePicture::TakeChanges() {
    const PixelBox box = BoundsOf(picture_.TakeChanges());
    if (box.Empty())
        return {};
    const std::uint32_t* from = picture_.Pixels();
    for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * PlotWidth;
        for (std::int32_t x = box.Left; x < box.Right; ++x) {
            const std::uint32_t p = from[row + static_cast<std::size_t>(x)];
            rgba_[row + static_cast<std::size_t>(x)] =
                (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
        }
    }
    return {box.Left, box.Top, box.Right, box.Bottom};
}

const std::uint8_t* PagePicture::Rgba() const {
    return reinterpret_cast<const std::uint8_t*>(rgba_.data());
}

#else

// The page's own canvas keeps its pixels as RGBA already; every call hands
// over the whole picture.
ChangedBox PagePicture::TakeChanges() {
    return {0, 0, PlotWidth, PlotHeight};
}

const std::uint8_t* PagePicture::Rgba() const {
    return picture_.Bytes();
}

#endif

} // namespace kurvano::web
