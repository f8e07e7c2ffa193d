#pragma once
// A box of a picture's pixels, left <= x < right, top <= y < bottom, clipped
// from one in 64-bit coordinates (any 32-bit drawing's box fits) to the
// picture: what the records of drawn and changed pixels take.

#include <algorithm>
#include <cstdint>

namespace kurvano {

struct PictureBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

inline PictureBox ClipToPicture(std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom, std::int32_t width, std::int32_t height) {
    return {static_cast<std::int32_t>(std::max<std::int64_t>(left, 0)),
            static_cast<std::int32_t>(std::max<std::int64_t>(top, 0)),
            static_cast<std::int32_t>(std::min<std::int64_t>(right, width)),
            static_cast<std::int32_t>(std::min<std::int64_t>(bottom, height))};
}

} // namespace kurvano
