#pragma once
// The part of a picture drawn on since it was last taken: one run of columns
// per row, each covering everything drawn in that row. It is what has to be
// copied back to restore the picture as it was, which after a redraw is far
// less than the whole picture.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace kurvano {

class DrawnArea {
public:
    DrawnArea(std::int32_t width, std::int32_t height);

    // Adds left <= x < right, top <= y < bottom, clipped to the picture.
    void Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

    // Calls copy(y, left, right) for each row drawn on, its run being
    // left <= x < right, and forgets them all.
    template <class Copy> void Take(Copy&& copy) {
        for (std::int32_t y = top_; y < bottom_; ++y) {
            Run& run = rows_[static_cast<std::size_t>(y)];
            if (run.Left < run.Right)
                copy(y, run.Left, run.Right);
            run = Run{};
        }
        top_ = bottom_ = 0;
    }

private:
    struct Run {
        // Nothing drawn while Left >= Right; an empty run is the widest
        // inverted one, so that adding columns is a plain min and max.
        std::int32_t Left = std::numeric_limits<std::int32_t>::max();
        std::int32_t Right = std::numeric_limits<std::int32_t>::min();
    };

    std::int32_t width_;
    std::int32_t height_;
    std::vector<Run> rows_;
    // The rows drawn on lie in top_ <= y < bottom_.
    std::int32_t top_ = 0;
    std::int32_t bottom_ = 0;
};

} // namespace kurvano
