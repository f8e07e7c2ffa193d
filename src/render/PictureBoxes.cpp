/*
 * Cuts a 64-bit box down to the pixels it shares with the picture.
 */
#include "render/PictureBoxes.h"

namespace kurvano {

PixelBox ClipToPicture(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::int32_t width, std::int32_t height) {
    const auto clamp = [](std::int64_t v, std::int32_t size) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, size));
    };
    PixelBox box{clamp(left, width), clamp(top, height), clamp(right, width),
                 clamp(bottom, height)};
    // Left 500 and right 600 on a width of 410 both clamp to 410: no columns remain.
    if (box.Empty())
        return {};
    return box;
}

} // namespace kurvano
