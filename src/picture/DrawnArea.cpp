/*
 * Sizes the row runs by picture height and reserves the pixel list's full capacity up front.
 */
#include "picture/DrawnArea.h"

namespace kurvano {

DrawnArea::DrawnArea(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), rows_(static_cast<std::size_t>(height)),
      copyRows_(static_cast<std::size_t>(height)) {
    pixels_.reserve(PixelCapacity);
}

} // namespace kurvano
